/*
 * Paints the band at the top of the chat window, with its title and status line, and the strips
 * and frame around the conversation below. The setters store one value each and ask for a repaint;
 * the text is put together only while painting, when paintEvent() calls subtitle(). That function
 * shows member counts if there are any, and otherwise a last-seen record or else the numeric
 * status, followed by the bio. Since the last-seen text depends on the current time, minuteTick()
 * repaints while such a record is set.
 */
#include "chat/ChatWindow.h"

#include "foundation/AppFontFamily.h"
#include "foundation/ShadedFrame.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QLocale>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>

#include <cmath>

void ChatWindow::setContactStatus(unsigned int status)
{
    if (mail.startsWith(QLatin1Char('-')))
        return;
    contactStatus = status;
    update();
}

void ChatWindow::setContactInfo(QString text)
{
    if (mail.startsWith(QLatin1Char('-')))
        return;
    // The subtitle is one line, so line breaks and runs of spaces in the text become single
    // spaces.
    bio = text.simplified();
    update();
}

void ChatWindow::setMembers(int count, bool channel)
{
    memberCount = count;
    isChannel = channel;
    update();
}

void ChatWindow::setOnlineMembers(int count)
{
    onlineCount = count;
    update();
}

void ChatWindow::setLastSeen(QJsonObject status)
{
    lastSeen = std::move(status);
    update();
}

void ChatWindow::minuteTick()
{
    if (!lastSeen.isEmpty())
        update();
}

QString ChatWindow::subtitle() const
{
    QStringList parts;
    // A count of 0 or more settles the subtitle: last-seen record, status and bio are then left
    // out. The online count is added only when it is above 0 and the chat is not a channel.
    if (memberCount >= 0) {
        parts.append(isChannel ? tr("%Ln subscriber(s)", nullptr, memberCount)
                               : tr("%Ln member(s)", nullptr, memberCount));
        if (!isChannel && onlineCount > 0)
            parts.append(tr("%Ln online", nullptr, onlineCount));
        return parts.join(QStringLiteral(", "));
    }
    if (!lastSeen.isEmpty()) {
        parts.append(lastSeenText(lastSeen, QDateTime::currentDateTime()));
    } else {
        switch (contactStatus) {
        case 0:
            parts.append(tr("Online"));
            break;
        case 1:
            parts.append(tr("Away"));
            break;
        case 2:
            parts.append(tr("Offline"));
            break;
        default:
            break;
        }
    }
    parts.append(bio);
    // Without this an empty bio, or a status that added nothing, would leave a stray separator.
    parts.removeAll(QString());
    return parts.join(QStringLiteral(" \u00b7 "));
}

QString ChatWindow::lastSeenText(const QJsonObject &status, const QDateTime &now)
{
    const QString type = status.value(QStringLiteral("@type")).toString();
    if (type == QLatin1String("bot"))
        return tr("bot");
    if (type == QLatin1String("userStatusOnline"))
        return tr("online");
    if (type == QLatin1String("userStatusRecently"))
        return tr("last seen recently");
    if (type == QLatin1String("userStatusLastWeek"))
        return tr("last seen within a week");
    if (type == QLatin1String("userStatusLastMonth"))
        return tr("last seen within a month");
    if (type != QLatin1String("userStatusOffline"))
        return tr("last seen a long time ago");

    // Bounded before the conversion, so that no number makes it undefined.
    const double wasOnline = status.value(QStringLiteral("was_online")).toDouble();
    const double bounded = std::isfinite(wasOnline) ? qBound(-1e12, wasOnline, 1e12) : 0.0;
    const QDateTime seen = QDateTime::fromSecsSinceEpoch(qint64(bounded));
    const qint64 d = seen.secsTo(now);
    // A time ahead of this clock gives a negative difference and ends here too.
    if (d < 60)
        return tr("last seen just now");
    // Whole minutes are counted, rounded down: 119 seconds give 1 and 3599 give 59.
    if (d <= 3599)
        return tr("last seen %n minute(s) ago", nullptr, int(d / 60));
    if (d <= 86399)
        return tr("last seen %n hour(s) ago", nullptr, int(d / 3600));
    const QLocale locale;
    // Reached only after a full day: 23:00 yesterday seen from 10:00 today is still "11 hours
    // ago", while 09:00 yesterday gets this text.
    if (seen.date() == now.date().addDays(-1))
        return tr("last seen yesterday at %1").arg(locale.toString(seen.time(), QLocale::ShortFormat));
    return tr("last seen on %1").arg(locale.toString(seen.date(), QLocale::ShortFormat));
}

void ChatWindow::paintEvent(QPaintEvent *)
{
    const int W = width();
    const int M = menuBar->height();
    const int A = height() - M - statusBar->height();
    const int I = inputHeight;

    QPainter p(this);
    p.fillRect(rect(), palette().brush(QPalette::Window));
    // From here on y = 0 is the lower edge of the menu bar, and A is the height left above the
    // status bar.
    p.translate(0, M);
    p.setClipRect(QRect(0, 0, W, A), Qt::ReplaceClip);
    p.fillRect(QRect(0, 0, W, A), chatBackground);
    p.fillRect(QRect(0, 0, W, 34), borderColor);

    QFont titleFont(appFontFamily(), 9, 600, false);
    p.setFont(titleFont);
    p.setPen(QColor(255, 255, 255));
    p.drawText(QRect(8, 2, W - 16, 16), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(titleFont).elidedText(title, Qt::ElideRight, W - 16));

    QFont subtitleFont(appFontFamily(), 8, 400, false);
    p.setFont(subtitleFont);
    p.setPen(QColor(255, 255, 255, 200));
    p.drawText(QRect(8, 17, W - 16, 15), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(subtitleFont).elidedText(subtitle(), Qt::ElideRight, W - 16));

    // Measured up from the bottom: with A = 500 and I = 80 the toolbar covers y 383 to 420, and
    // the 3 pixel strip starts at 420.
    p.fillRect(QRect(3, A - I - 37, W - 6, 37), toolbarColor);
    p.fillRect(QRect(3, A - I, W - 6, 3), borderColor);
    drawBox(&p, 0, 34, W, A);
}

// Takes edges, not a size: 0, 34, W, A makes a frame W wide and A - 34 high.
void ChatWindow::drawBox(QPainter *painter, int left, int top, int right, int bottom)
{
    ShadedFrame(borderColor, chatBackground).paint(painter, QRect(left, top, right - left, bottom - top));
}
