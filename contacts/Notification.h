#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class QFontMetrics;

// A pop-up alert: a small frameless window that slides up at the lower right corner
// of the primary screen's free area, stays ten seconds and slides down again.
// Alerts stack upwards in slots of 120 pixels; one that would not fit is not shown.
// They own themselves: an alert closes on its own timer, on a click or through
// closeAll, and is deleted on close. Raise them through the static functions.
class Notification : public QWidget
{
    Q_OBJECT
public:
    enum Kind { Login = 0, Message = 1, Nudge = 2 };

    // A contact has signed in; name is the contact's shown name.
    static void login(const QString &mail, const QString &name);
    // A message arrived; name is the heading (the sender, or sender and chat).
    static void speak(const QString &mail, const QString &name, const QString &text);
    // A nudge arrived.
    static void nudge(const QString &mail, const QString &name);
    // Deletes every open alert at once.
    static void closeAll();

    // The common road of the three above: nothing when alerts are off in the
    // settings or no slot is free.
    static void showNotice(const QString &mail, const QString &text, Kind kind);
    // The slot for a new alert: one above the highest open slot, or 1 when none is
    // open; 0 when it would not fit on the screen.
    static int freeSlot();
    // Every alert that exists, oldest first.
    static const QList<Notification *> &openAlerts() { return s_open; }

    // Breaks text into the lines an alert draws at most `width` pixels wide: one
    // paragraph per line feed, filled word by word, each line elided on the right.
    static QStringList wrapLines(const QString &text, const QFontMetrics &metrics, int width);
    // The lines of wrapLines that fit `room` pixels of height, one font height each;
    // when some are left out, the last one kept ends with an ellipsis, still at most
    // `width` pixels wide.
    static QStringList fittedLines(const QStringList &lines, const QFontMetrics &metrics, int width, int room);
    // Where the text starts and the first row it must leave free: the colour bar along
    // the bottom edge of the alert's background.
    static constexpr int textTop = 42;
    static constexpr int textBottom = 115;

    Notification(const QString &mail, const QString &text, Kind kind, int slot);
    ~Notification() override;

    Kind kind() const { return alertKind; }
    int slot() const { return alertSlot; }
    QString mail() const { return alertMail; }
    QString text() const { return alertText; }
    // The bottom right reference point, fixed at construction.
    QPoint anchor() const { return anchorPoint; }

    // Sets the window geometry for a height between 1 and 120, growing upwards.
    void place(int height);
    // One tick of the slide, decided by the time since the alert was shown.
    void step();
    // Stops the slide and closes the window.
    void dismiss();
    // Where the close image lies, in window coordinates.
    QRect closeArea() const;
    // The interval the slide's timer waits before the next step; 0 when stopped.
    int nextStepIn() const { return timer.isActive() ? timer.interval() : 0; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void paintText(QPainter &painter);

    static QList<Notification *> s_open;

    Kind alertKind;
    int alertSlot;
    QString alertMail;
    QString alertText;
    QPoint anchorPoint;
    QPixmap background;
    QPixmap border;
    QPixmap closeImage;
    QPixmap closeActiveImage;
    QColor textColor;
    QColor linkColor;
    QTimer timer;
    // When the alert was shown, on MonotonicClock.
    qint64 shownAt = 0;
    bool hovered = false;
    bool overClose = false;
};
