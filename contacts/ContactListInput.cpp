/*
 * Turns mouse, wheel, tooltip and key events of the contact list into selection, scrolling and row
 * actions. The handlers find an index in rows, by y coordinate or by the selected control, and
 * pass it to selectRow, activateRow or ensureVisible, or act on the row with collapse and
 * showMenu. The selection is kept as a pointer to a control and not as an index, so its index is
 * looked up again for each key press. An index of -1 means no row throughout.
 */
#include "contacts/ContactList.h"

#include "foundation/PlainToolTip.h"
#include "mainwindow/CursorImages.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

// A row covers its top edge but not its bottom one: with top 40 and height 18 it takes y 40 to 57,
// and 58 belongs to whatever follows. Returns -1 for a y outside the rows.
int ContactList::rowAt(int y) const
{
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].top <= y && y < rows[i].top + rows[i].height)
            return int(i);
    }
    return -1;
}

// Also -1 when the selected control has no row at the moment, so a caller can't take -1 to mean
// that selected is null.
int ContactList::selectedRow() const
{
    if (!selected)
        return -1;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].item == selected)
            return int(i);
    return -1;
}

// An index out of range, -1 included, clears the selection. The old control is unmarked before the
// pointer moves on, or two rows would be drawn as selected.
void ContactList::selectRow(int i)
{
    TextControl *item = i >= 0 && i < int(rows.size()) ? rows[size_t(i)].item : nullptr;
    if (selected && selected != item) {
        selected->setActive(false);
        selected->setSelected(false);
    }
    selected = item;
    if (selected) {
        selected->setSelected(true);
        selected->setActive(true);
    }
    update();
}

// The scroll bar counts whole rows, its value being the index of the top one. With pageRows 10 and
// firstRow 0, row 12 sets the value to 3, which puts it last on the page (3 to 12).
void ContactList::ensureVisible(int i)
{
    if (i < 0 || (i >= firstRow && i < firstRow + pageRows))
        return;
    if (i < firstRow)
        scrollBar->setValue(i);
    else
        scrollBar->setValue(i - pageRows + 1);
}

void ContactList::activateRow(int i)
{
    if (i < 0 || i >= int(rows.size()))
        return;
    // A copy, because opening a chat emits signals whose handlers may change rows during the call.
    const Row row = rows[size_t(i)];
    if (row.group) {
        collapse(row.group, !row.group->expanded);
    } else if (row.link) {
        openChat(row.link->user);
    } else if (!unreadMail.isEmpty()) {
        // The unread chat may have no record yet. List 3 makes one that is in no list, which is
        // enough for openChat.
        User *user = findUser(unreadMail);
        if (!user) {
            newUser(unreadMail, unreadName, 3, 0);
            user = findUser(unreadMail);
        }
        if (user)
            openChat(user);
    }
}

// A press selects and toggles groups; the unread line and the context menu wait for the release.
// Pressing beside the rows clears the selection, as rowAt then gives -1.
void ContactList::mousePressEvent(QMouseEvent *event)
{
    if (!focusedLook)
        activate(true);
    const int i = rowAt(int(event->position().y()));
    selectRow(i);
    if (i >= 0 && event->button() == Qt::LeftButton) {
        if (Group *group = rows[size_t(i)].group)
            collapse(group, !group->expanded);
    }
}

void ContactList::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && hintLinkRect.contains(event->position().toPoint())) {
        Q_EMIT addContactRequested();
        return;
    }
    // The release counts if it falls on the row selected by the press, so dragging off a row
    // cancels the click.
    const int i = rowAt(int(event->position().y()));
    if (i < 0 || rows[size_t(i)].item != selected)
        return;
    const Row row = rows[size_t(i)];
    // Row 0 reacts to a single click; a user row needs a double click or Enter.
    if (event->button() == Qt::LeftButton && i == 0) {
        activateRow(0);
    } else if (event->button() == Qt::RightButton && row.link) {
        const QPoint at = event->globalPosition().toPoint();
        showMenu(row.link->user, at.x(), at.y());
    }
}

// Qt delivers the second press of a fast pair as a double click instead of a press. Groups are
// toggled here too, or every second fast click on a header would be lost.
void ContactList::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int i = rowAt(int(event->position().y()));
    selectRow(i);
    if (i < 0)
        return;
    if (Group *group = rows[size_t(i)].group)
        collapse(group, !group->expanded);
    else if (rows[size_t(i)].link)
        activateRow(i);
}

void ContactList::setHand(bool hand)
{
    // Mouse moves arrive in great numbers; the cursor is set just when its shape changes.
    if (hand == handCursor)
        return;
    handCursor = hand;
    setCursor(hand ? CursorImages::hand() : CursorImages::arrow());
}

void ContactList::mouseMoveEvent(QMouseEvent *event)
{
    const int i = rowAt(int(event->position().y()));
    const bool onHandRow = i == 0 || (i > 0 && rows[size_t(i)].group);
    const bool onHint = !onHandRow && hintLinkRect.contains(event->position().toPoint());
    setHand(onHandRow || onHint);
}

bool ContactList::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto *help = static_cast<QHelpEvent *>(event);
    const int i = rowAt(help->pos().y());
    const Row row = i >= 0 ? rows[size_t(i)] : Row();
    // Text starts at x 48 in a user row and at 26 in the others. The tip appears over the text
    // itself, and if the text was cut to fit.
    const int x = row.link ? 48 : 26;
    const bool over = row.item && help->pos().x() >= x && help->pos().x() < x + row.item->width();
    // Names and titles come from others: shown as plain text.
    if (over && row.item->isCut())
        QToolTip::showText(help->globalPos(), PlainToolTip::forWidget(row.item->text(), false),
                           this, QRect(x, row.top, row.item->width(), row.height));
    else
        QToolTip::hideText();
    return true;
}

void ContactList::wheelEvent(QWheelEvent *event)
{
    // One row per 40 units, so a usual wheel notch of 120 moves three rows. The remainder is
    // carried over for fine-grained devices: two deltas of 30 give no step, then 60 / 40 = 1 step
    // with 20 left. Division truncates towards zero, so the rest keeps its sign when scrolling
    // down.
    const int d = event->angleDelta().y() + wheelRest;
    const int steps = d / 40;
    wheelRest = d - steps * 40;
    if (std::abs(d) >= 40)
        scrollBar->setValue(scrollBar->value() - steps);
    event->accept();
}

void ContactList::keyPressEvent(QKeyEvent *event)
{
    const int sel = selectedRow();
    const int last = int(rows.size()) - 1;
    // Paging moves by step - 1 rows, keeping one row in common; the minimum of 2 ensures that it
    // moves at all. With pageRows 10, Page Up from row 12 goes to row 3.
    const int step = pageRows >= 3 ? pageRows : 2;
    const Row current = sel >= 0 ? rows[size_t(sel)] : Row();
    int next = -1;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        activateRow(sel);
        return;
    case Qt::Key_Home:
        next = 0;
        break;
    case Qt::Key_End:
        next = last;
        break;
    case Qt::Key_Up:
        next = sel < 0 ? 0 : std::max(sel - 1, 0);
        break;
    case Qt::Key_Down:
        next = sel < 0 ? 0 : std::min(sel + 1, last);
        break;
    case Qt::Key_PageUp:
        next = std::max(0, std::max(sel, 0) - step + 1);
        break;
    case Qt::Key_PageDown:
        next = std::min(std::max(sel, 0) + step - 1, last);
        break;
    case Qt::Key_Left:
        if (current.group) {
            collapse(current.group, false);
            return;
        }
        // From a user row Left climbs to the nearest group header above, or to row 0 if there is
        // none.
        if (sel > 0) {
            next = 0;
            for (int r = sel; r >= 1; --r) {
                if (rows[size_t(r)].group) {
                    next = r;
                    break;
                }
            }
        } else {
            next = sel; // the unread line stays, no selection stays none
        }
        break;
    case Qt::Key_Right:
        if (current.group)
            collapse(current.group, true);
        return;
    case Qt::Key_Menu:
        if (current.link) {
            const QPoint at = mapToGlobal(QPoint(48, current.top + current.height));
            showMenu(current.link->user, at.x(), at.y());
        }
        return;
    default:
        // Keys not handled here go to the base class, which lets the parent widget have them.
        QWidget::keyPressEvent(event);
        return;
    }
    if (rows.empty())
        return;
    selectRow(next);
    if (next >= 0)
        ensureVisible(next);
}
