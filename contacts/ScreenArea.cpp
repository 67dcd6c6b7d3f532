#include "contacts/ScreenArea.h"

#include "foundation/MonotonicClock.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QHash>
#include <QScreen>

namespace {
// The script the shell runs to describe its panels, one line per panel.
QString panelScript()
{
    // The "\\n" is the script language's own line-feed escape.
    return QString::fromLatin1(
        "panels().forEach(function(p) {  var g = screenGeometry(p.screen);  "
        "print(p.location + ' ' + p.height + ' ' + g.x + ' ' + g.y + ' ' + g.width + ' ' + g.height + '\\n');});");
}
}

ScreenArea::Panels ScreenArea::plasmaPanels()
{
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.kde.plasmashell"),
                                                       QStringLiteral("/PlasmaShell"),
                                                       QStringLiteral("org.kde.PlasmaShell"),
                                                       QStringLiteral("evaluateScript"));
    call << panelScript();
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 300);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    return parsePanels(reply.arguments().constFirst().toString());
}

QList<ScreenArea::Panel> ScreenArea::parsePanels(const QString &text)
{
    static const QHash<QString, Qt::Edge> edges = {
        {QStringLiteral("top"), Qt::TopEdge},
        {QStringLiteral("bottom"), Qt::BottomEdge},
        {QStringLiteral("left"), Qt::LeftEdge},
        {QStringLiteral("right"), Qt::RightEdge},
    };
    QList<Panel> panels;
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() != 6)
            continue;
        const auto edge = edges.constFind(fields.at(0));
        if (edge == edges.constEnd())
            continue;
        int values[5];
        for (int i = 0; i < 5; ++i) {
            bool ok = false;
            values[i] = fields.at(i + 1).toInt(&ok, 10);
            if (!ok)
                values[i] = 0;
        }
        if (values[0] <= 0 || values[3] < 1 || values[4] < 1)
            continue;
        panels.append(Panel{*edge, values[0], QRect(values[1], values[2], values[3], values[4])});
    }
    return panels;
}

QRect ScreenArea::freeArea(const QRect &geometry, const QRect &available, const Panels &panels)
{
    QRect r = geometry & available;
    if (!panels) {
        if (r.bottom() == geometry.bottom())
            r.setBottom(geometry.bottom() - 48);
        return r;
    }
    for (const Panel &panel : *panels) {
        if (!geometry.contains(panel.screen.center()))
            continue;
        switch (panel.edge) {
        case Qt::TopEdge:
            r.setTop(std::max(r.top(), geometry.top() + panel.thickness));
            break;
        case Qt::LeftEdge:
            r.setLeft(std::max(r.left(), geometry.left() + panel.thickness));
            break;
        case Qt::RightEdge:
            r.setRight(std::min(r.right(), geometry.right() - panel.thickness));
            break;
        case Qt::BottomEdge:
            r.setBottom(std::min(r.bottom(), geometry.bottom() - panel.thickness));
            break;
        }
    }
    return r;
}

QRect ScreenArea::freeArea(QScreen *screen)
{
    if (!screen)
        return QRect(0, 0, 1024, 768);
    // One answer serves every screen; a failed query is kept as well, so a desktop
    // without the shell pays its time-out at most once per 5 seconds.
    static Panels cached;
    static std::optional<qint64> askedAt;
    const qint64 now = MonotonicClock::now();
    if (!askedAt || now - *askedAt > 5000) {
        cached = plasmaPanels();
        askedAt = now;
    }
    return freeArea(screen->geometry(), screen->availableGeometry(), cached);
}
