#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <optional>

class QScreen;

// The part of a screen that is free for pop-up alerts: the screen's available
// geometry, narrowed by the desktop panels the KDE Plasma shell knows of, or by a
// fixed bottom margin when no Plasma shell answers. Static functions only.
class ScreenArea
{
public:
    // One desktop panel as the Plasma shell describes it.
    struct Panel
    {
        Qt::Edge edge = Qt::BottomEdge;
        int thickness = 0;
        // The geometry of the panel's screen, in desktop coordinates.
        QRect screen;
    };
    using Panels = std::optional<QList<Panel>>;

    // The free area of `screen`; a null screen gives (0, 0, 1024 x 768). The panel
    // query is answered from a cache for 5 seconds.
    static QRect freeArea(QScreen *screen);
    // The free area from given values: no value in `panels` means no shell answered.
    static QRect freeArea(const QRect &geometry, const QRect &available, const Panels &panels);
    // Asks the Plasma shell for its panels over the session bus (blocking, 300 ms at
    // most); no value when it does not answer.
    static Panels plasmaPanels();
    // Reads the shell's answer: one "location thickness x y width height" line per
    // panel; malformed lines are skipped.
    static QList<Panel> parsePanels(const QString &text);
};
