#include "contacts/ScreenArea.h"

#include "foundation/MonotonicClock.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QHash>
#include <QScreen>

#include <climits>

namespace {
// The script the shell runs to describe its panels, one line per panel.
QString panelScript()
{
    // The "\\n" is the script language's own line-feed escape.
    return QString::fromLatin1(
        "panels().forEach(function(p) {  var g = screenGeometry(p.screen);  "
        "print(p.location + ' ' + p.height + ' ' + g.x + ' ' + g.y + ' ' + g.width + ' ' + g.height + '\\n');});");
}

int clamped(qint64 value)
{
    return int(std::clamp<qint64>(value, INT_MIN, INT_MAX));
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
        // A screen whose far edge lies beyond the coordinate range is no screen.
        const qint64 right = qint64(values[1]) + values[3] - 1;
        const qint64 bottom = qint64(values[2]) + values[4] - 1;
        if (right > INT_MAX || bottom > INT_MAX)
            continue;
        panels.append(Panel{*edge, values[0], QRect(QPoint(values[1], values[2]), QPoint(int(right), int(bottom)))});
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
    // Edges are worked out in 64 bits, since a thickness may be anything the shell
    // prints, and a panel reaches at most across its whole screen, so every edge
    // stays within one pixel of the screen.
    const qint64 top = geometry.top();
    const qint64 left = geometry.left();
    const qint64 right = geometry.right();
    const qint64 bottom = geometry.bottom();
    for (const Panel &panel : *panels) {
        if (!geometry.contains(panel.screen.center()))
            continue;
        const qint64 thickness = panel.thickness;
        switch (panel.edge) {
        case Qt::TopEdge:
            r.setTop(clamped(std::max<qint64>(r.top(), std::min(top + thickness, bottom + 1))));
            break;
        case Qt::LeftEdge:
            r.setLeft(clamped(std::max<qint64>(r.left(), std::min(left + thickness, right + 1))));
            break;
        case Qt::RightEdge:
            r.setRight(clamped(std::min<qint64>(r.right(), std::max(right - thickness, left - 1))));
            break;
        case Qt::BottomEdge:
            r.setBottom(clamped(std::min<qint64>(r.bottom(), std::max(bottom - thickness, top - 1))));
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
