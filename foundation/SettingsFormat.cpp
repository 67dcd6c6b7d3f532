#include "SettingsFormat.h"

#include "BoundedFile.h"

#include <QFile>
#include <QFileDevice>
#include <QIODevice>
#include <QMap>
#include <QStringList>

namespace {

// "[group]" with no other bracket: a group line once the line is trimmed.
bool isGroupLine(const QString &line)
{
    return line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))
        && line.count(QLatin1Char('[')) == 1 && line.count(QLatin1Char(']')) == 1;
}

// Whether the group line and the key line written for group/name read back as that key
// with that value. Only a hand-edited or hostile file holds names that do not.
bool readsBack(const QString &group, const QString &name, const QString &value)
{
    if (group.contains(QLatin1Char('[')) || group.contains(QLatin1Char(']')))
        return false;
    if (name.isEmpty() || name.at(0).isSpace() || name.startsWith(QLatin1Char('#')))
        return false;
    return !isGroupLine(name + QLatin1Char('=') + value);
}

}

QSettings::Format SettingsFormat::format()
{
    static const QSettings::Format registered = QSettings::registerFormat(
        QStringLiteral("conf"), &SettingsFormat::read, &SettingsFormat::write, Qt::CaseSensitive);
    return registered;
}

QSettings::SettingsMap SettingsFormat::parse(const QByteArray &content)
{
    QSettings::SettingsMap map;
    QString group;
    const QStringList lines = QString::fromUtf8(content).split(QLatin1Char('\n'));
    for (QString line : lines) {
        line.remove(QLatin1Char('\r'));
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (isGroupLine(line)) {
            group = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        const QString key = line.left(equals);
        const QString value = line.mid(equals + 1);
        map.insert(group.isEmpty() ? key : group + QLatin1Char('/') + key, value);
    }
    return map;
}

QByteArray SettingsFormat::serialize(const QSettings::SettingsMap &map)
{
    // QMap keeps its keys in ascending order, and so does the map of groups. A key that
    // would read back as another key is left out rather than moved there: "/a" would
    // become "a", and the line of "[G/a" would land in the group written before it.
    QMap<QString, QStringList> groups;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        const qsizetype slash = it.key().lastIndexOf(QLatin1Char('/'));
        const QString group = slash < 0 ? QString() : it.key().left(slash);
        const QString name = slash < 0 ? it.key() : it.key().mid(slash + 1);
        const QString value = it.value().toString();
        if (slash == 0 || !readsBack(group, name, value))
            continue;
        groups[group].append(name + QLatin1Char('=') + value);
    }
    QString text;
    for (auto it = groups.constBegin(); it != groups.constEnd(); ++it) {
        if (!it.key().isEmpty())
            text += QLatin1Char('[') + it.key() + QStringLiteral("]\n");
        text += it.value().join(QLatin1Char('\n'));
        text += QStringLiteral("\n\n");
    }
    return text.toUtf8();
}

bool SettingsFormat::read(QIODevice &device, QSettings::SettingsMap &map)
{
    // Never more than the cap in memory; a larger file counts as empty.
    const QByteArray content = device.read(BoundedFile::DefaultLimit + 1);
    if (content.size() > BoundedFile::DefaultLimit) {
        const auto *file = qobject_cast<QFileDevice *>(&device);
        qWarning("quillor: se ignora %s: ocupa más de %lld bytes",
            file ? QFile::encodeName(file->fileName()).constData() : "",
            static_cast<long long>(BoundedFile::DefaultLimit));
        map.clear();
        return true;
    }
    map = parse(content);
    return true;
}

bool SettingsFormat::write(QIODevice &device, const QSettings::SettingsMap &map)
{
    // The file holds phone numbers and the archive password record. The device is the
    // temporary file that replaces the settings file, so the mode carries over.
    if (auto *file = qobject_cast<QFileDevice *>(&device))
        file->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray bytes = serialize(map);
    if (bytes.isEmpty())
        return true;
    return device.write(bytes) == bytes.size();
}
