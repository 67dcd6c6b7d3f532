/*
 * Lays out skin folders on disk for tests, each holding a skin.conf, and points the program's data
 * directory at the fixture's own folder.
 */
#include "SkinFixture.h"

#include "foundation/DataDirectory.h"
#include "foundation/Settings.h"
#include "foundation/UserPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

SkinFixture::SkinFixture(const QByteArray &defaultSkin)
{
    addSkin(QStringLiteral("default"), defaultSkin);
    setDataDirectory(m_dir.path());
}

void SkinFixture::writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A short write counts as a failure too, and qFatal ends the test program rather than letting
    // it run on with a partial skin.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QString SkinFixture::addSkin(const QString &name, const QByteArray &skinConf)
{
    const QString folder = m_dir.path() + QStringLiteral("/skins/") + name;
    writeFile(folder + QStringLiteral("/skin.conf"), skinConf);
    return folder;
}

QString SkinFixture::addUserSkin(const QString &name, const QByteArray &skinConf)
{
    const QString folder = UserPaths::dataDirectory() + QStringLiteral("/skins/") + name;
    writeFile(folder + QStringLiteral("/skin.conf"), skinConf);
    return folder;
}

// Only stores the name: the skin's folder is neither created nor checked here.
void SkinFixture::choose(const QString &name)
{
    Settings::setGroup(QStringLiteral("Settings"));
    Settings::setSkinName(name);
}
