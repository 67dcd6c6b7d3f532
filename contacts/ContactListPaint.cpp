/*
 * Paints the list and keeps its scroll bar in step. Each paint first does any pending sort or
 * recount, then rebuilds the row list, off-screen rows included, while a running y moves down from
 * header to member. The row total found that way feeds updateScroll at the end, which may show or
 * hide the bar and ask for another paint. In return, the bar's value becomes firstRow, which
 * shifts the next paint upwards.
 */
#include "contacts/ContactList.h"

#include "foundation/AppFontFamily.h"
#include "foundation/MonotonicClock.h"
#include "foundation/ShadedFrame.h"

#include <QCoreApplication>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

int ContactList::scrollBarWidth() const
{
    return scrollBar->width();
}

void ContactList::paintEvent(QPaintEvent *)
{
    // sortUsers recounts every group as it goes, so a pending sort settles a pending count too.
    if (sortPending) {
        sortPending = false;
        countPending = false;
        sortUsers();
    } else if (countPending) {
        countPending = false;
        for (const auto &group : groups)
            countGroup(group.get());
    }
    const int w = width();
    const int h = height();
    const int sbw = scrollBarWidth();
    const int sbOff = scrollBarHidden ? 0 : -sbw;

    QPainter p(this);
    p.fillRect(rect(), background);
    if (!wallpaper.isNull())
        p.drawPixmap(w - wallpaper.width() + sbOff, h - wallpaper.height(), wallpaper);

    rows.clear();
    const int lineHeight = mailLine.height();
    // Scrolling moves in steps of one mail line: firstRow 3 with a height of 20 puts the mail line
    // at -60 and the first header at -40.
    const int mailTop = -firstRow * lineHeight;
    mailLine.setGeometry(26, mailTop, w - sbw - 28);
    mailLine.paint(&p);
    mailLine.paintIcon(&p, &mailImage);
    rows.push_back(Row{&mailLine, nullptr, nullptr, mailTop, lineHeight});
    rowCount = 1;
    pageRows = h / lineHeight;
    headerHeight = groups.empty() ? 0 : groups.front()->header.height();
    rowHeight = rowTemplate.height();

    paintOnlineList(&p);

    hintLinkRect = QRect();
    if (rows.size() == 1)
        paintEmptyHint(&p);

    const QString version = QCoreApplication::applicationVersion();
    if (!version.isEmpty()) {
        QColor pen = contactColor;
        pen.setAlphaF(0.45f);
        p.setPen(pen);
        p.setFont(QFont(appFontFamily(), 8, QFont::Normal));
        p.drawText(QRect(0, 0, w - 4 + sbOff, h - 3), Qt::AlignRight | Qt::AlignBottom,
                   QLatin1Char('v') + version);
    }

    paintCorners(&p);
    p.end();
    updateScroll();
}

void ContactList::paintOnlineList(QPainter *p)
{
    int y = mailLine.height() - firstRow * mailLine.height();
    for (const auto &group : groups) {
        if (group->id < 994 || group->id > 997 || group->members.empty())
            continue;
        paintHeader(p, group.get(), y);
        if (group->expanded)
            for (const auto &link : group->members)
                paintRow(p, link.get(), y);
    }

    // Online and Not Online share the members of 998, online ones first.
    Group *online = findGroup(998);
    if (!online)
        return;
    Group *offline = findGroup(999);
    Group *previous = nullptr;
    // A header is painted whenever the target changes, so the online-first order from sortUsers is
    // what keeps each header to one appearance. Without group 999, offline members stay under 998.
    for (const auto &link : online->members) {
        Group *target = offline && link->user->status == 2 ? offline : online;
        if (target != previous) {
            paintHeader(p, target, y);
            previous = target;
        }
        if (target->expanded)
            paintRow(p, link.get(), y);
    }
}

void ContactList::layOut(QPainter *p, const Row &row, int x, int maxWidth, QPixmap *icon)
{
    // Recorded before the visibility test, because the scroll range needs the rows outside the
    // window too. The test looks at the top edge alone, so a row that starts above the window is
    // not painted.
    rows.push_back(row);
    ++rowCount;
    if (row.top < 0 || row.top > height())
        return;
    row.item->setGeometry(x, row.top, maxWidth);
    row.item->paint(p);
    row.item->paintIcon(p, icon);
}

void ContactList::paintHeader(QPainter *p, Group *group, int &y)
{
    layOut(p, Row{&group->header, group, nullptr, y, headerHeight}, 26, width() - scrollBarWidth() - 28,
           group->expanded ? &arrowUp : &arrowDown);
    y += headerHeight;
}

void ContactList::paintRow(QPainter *p, UserLink *link, int &y)
{
    // Same test as in layOut, which returns before using the icon when the row is out of view.
    const bool inView = y >= 0 && y <= height();
    layOut(p, Row{&link->control, nullptr, link, y, rowHeight}, 48, width() - scrollBarWidth() - 50,
           inView ? userIcon(link->user) : nullptr);
    y += rowHeight;
}

// Blocked wins over group chat, and both win over the status. The result points to a member of the
// list, so the caller must not free it.
QPixmap *ContactList::userIcon(User *user)
{
    if (user->blocked)
        return &blockedImage;
    if (user->groupChat)
        return &groupChatImage;
    switch (user->status) {
    case 0: return &onlineImage;
    case 1: return &awayImage;
    default: return &offlineImage;
    }
}

bool ContactList::loading() const
{
    // A negative loadStarted gives false at once; otherwise the answer is true for the first 5000
    // ms, whether or not contacts have arrived.
    return loadStarted >= 0 && MonotonicClock::now() - loadStarted < 5000;
}

QString ContactList::emptyHintText() const
{
    if (loading())
        return tr("Loading contacts...");
    return tr("You have no contacts or conversations yet.\n\n"
              "Add a contact with Add a Contact... in the Contacts menu, or write to someone from Telegram.");
}

void ContactList::paintEmptyHint(QPainter *p)
{
    const int lineHeight = mailLine.height();
    // The text area ends above the wallpaper but reaches at least six lines down: height 180,
    // wallpaper 100 and line height 20 give max(80, 120) - 1 = 119.
    const int bottom = std::max(height() - wallpaper.height(), 6 * lineHeight) - 1;
    const QRect area(QPoint(24, 2 * lineHeight), QPoint(width() - 25, bottom));
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    const QString text = emptyHintText();
    QColor pen = contactColor;
    pen.setAlphaF(0.6f);
    p->setPen(pen);
    p->setFont(QFont(appFontFamily(), 10, QFont::Normal));
    p->drawText(area, flags, text);
    // Measured with the same font, area and flags as the drawing, so the rectangle matches the
    // text; while loading it stays empty.
    if (!loading())
        hintLinkRect = p->boundingRect(area, flags, text);
}

void ContactList::paintCorners(QPainter *p)
{
    // The list ends three pixels inside the central view's frame: its bottom corners
    // are that frame's.
    ShadedFrame(border, background).paintCorners(p, QRect(-3, 0, width() + 6, height() + 3), Qt::BottomEdge);
}

void ContactList::resetScroll()
{
    scrollBar->setMaximum(0);
    scrollBar->setValue(0);
    const int sbw = scrollBar->sizeHint().width();
    scrollBar->setGeometry(width() - sbw, 0, sbw, height() - 5);
    scrollBar->hide();
    scrollBarHidden = true;
    firstRow = 0;
    rowCount = 0;
}

void ContactList::updateScroll()
{
    if (pageRows < rowCount) {
        if (scrollBarHidden) {
            scrollBar->show();
            scrollBarHidden = false;
            update();
        }
    } else if (!scrollBarHidden) {
        // All rows fit again, so the offset returns to 0; otherwise the top rows would stay
        // scrolled away with no bar to bring them back.
        scrollBar->hide();
        scrollBarHidden = true;
        scrollBar->setMaximum(0);
        firstRow = 0;
        scrollBar->setValue(0);
        update();
    }
    if (!scrollBarHidden) {
        // With 25 rows and a page of 20, the largest firstRow is 5.
        scrollBar->setMaximum(rowCount - pageRows);
        const int sbw = scrollBar->sizeHint().width();
        scrollBar->setGeometry(width() - sbw, 0, sbw, height() - 5);
    }
}

void ContactList::scrollChange(int value)
{
    firstRow = value;
    update();
}
