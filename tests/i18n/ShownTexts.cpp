/*
 * Walks the windows under a root widget and reports their texts, their clashing mnemonics and the
 * texts that do not fit. The three walks share the same helpers, which pick the windows, the
 * widgets shown in each and the reachable menus, so a change to one of these changes what several
 * reports cover. Widgets are told apart by casts, and a kind without a branch is passed over.
 * Sizes are read as they stand, so a window must have been laid out before its clipped texts are
 * asked for.
 */
#include "ShownTexts.h"

#include "support/ShownToolTip.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontMetricsF>
#include <QPushButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QToolButton>

#include <cmath>

namespace {
// Gives the class name, followed by the object name if there is one, as in "QLabel#status", so
// that a report points to a widget.
QString nameOf(const QObject *object)
{
    const QString name = object->objectName();
    return QLatin1String(object->metaObject()->className()) +
           (name.isEmpty() ? QString() : QLatin1Char('#') + name);
}

// The widget's window and the widgets it holds that are shown with it: not hidden
// themselves or by a parent within the window.
QList<QWidget *> shownIn(QWidget *window)
{
    QList<QWidget *> shown{window};
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // A child that is a window of its own has another window() and is left to windowsOf().
        // isVisibleTo() also holds while the window itself is not on screen, so a window can be
        // examined before it is shown. Menus are gathered by menusOf().
        if (w->window() == window && w->isVisibleTo(window) && !qobject_cast<QMenu *>(w))
            shown << w;
    }
    return shown;
}

QList<QWidget *> windowsOf(QWidget *root)
{
    // The root's own window is taken even when it is hidden; the windows among its children count
    // only while visible.
    QList<QWidget *> windows{root->window()};
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (w->isWindow() && !qobject_cast<QMenu *>(w) && !windows.contains(w) && w->isVisible())
            windows << w;
    }
    return windows;
}

// The menus a user can reach in the root's windows: those of the menu bars and tool
// buttons, those open now, the given ones, and the submenus of all these, once each.
// A context menu that was closed is not among them: it is built anew when it opens.
QList<QMenu *> menusOf(QWidget *root, const QList<QMenu *> &extra)
{
    // The given menus are taken over without the check in add(), so the list must hold no null
    // pointer.
    QList<QMenu *> menus = extra;
    auto add = [&menus](QMenu *menu) {
        if (menu && !menus.contains(menu))
            menus << menu;
    };
    for (QMenuBar *bar : root->findChildren<QMenuBar *>()) {
        for (QAction *action : bar->actions())
            add(action->menu());
    }
    for (QToolButton *button : root->findChildren<QToolButton *>())
        add(button->menu());
    for (QMenu *menu : root->findChildren<QMenu *>()) {
        if (menu->isVisible())
            add(menu);
    }
    // The list grows while it is walked, so submenus of submenus are reached too. An index stays
    // valid when appending moves the list's storage, where an iterator would not, and the
    // contains() check in add() ends the walk even if menus refer to each other.
    for (int i = 0; i < menus.size(); ++i) {
        for (QAction *action : menus.at(i)->actions())
            add(action->menu());
    }
    return menus;
}

QList<QAction *> shownActions(const QWidget *widget)
{
    QList<QAction *> shown;
    for (QAction *action : widget->actions()) {
        if (action->isVisible() && !action->isSeparator() && !action->text().isEmpty())
            shown << action;
    }
    return shown;
}

bool isQtOwn(QWidget *w)
{
    // A standard button of a button box carries Qt's own text.
    if (auto *box = qobject_cast<QDialogButtonBox *>(w->parentWidget())) {
        if (box->standardButton(qobject_cast<QAbstractButton *>(w)) != QDialogButtonBox::NoButton)
            return true;
    }
    // Qt's own parts of its widgets, named "qt_...", hold Qt's own texts.
    for (const QObject *o = w; o; o = o->parent()) {
        // The search starts at the widget itself and goes up through its parents, so whatever lies
        // inside such a part is skipped with it.
        if (o->objectName().startsWith(QLatin1String("qt_")))
            return true;
    }
    return false;
}

// How much a push button's text and icon need beyond the room the style gives them
// inside the button's frame and margins (the style's minimum width of buttons does
// not count: a narrower button only spends it on margins).
int missingRoom(QPushButton *push)
{
    QStyleOptionButton option;
    option.initFrom(push);
    option.text = push->text();
    option.icon = push->icon();
    option.iconSize = push->iconSize();
    // A style may set aside room for the frame of a default button, which leaves less for the
    // text; the option has to say so before the style is asked.
    if (push->autoDefault() || push->isDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    const int room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push).width();
    // With this flag the "&" of a mnemonic takes no width, just as when the button is drawn.
    int needed = push->fontMetrics().size(Qt::TextShowMnemonic, push->text()).width();
    if (!push->icon().isNull())
        needed += push->iconSize().width() + 4;
    // Above zero when the text does not fit: 90 pixels needed in a room of 80 give 10. Zero or
    // less means that it fits.
    return needed - room;
}
}

namespace ShownTexts {

QString mnemonics(const QString &text)
{
    QString letters;
    // Stops one short of the end, since an "&" there has no letter to mark; this also covers the
    // empty text.
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) == QLatin1Char('&')) {
            // Steps over the second "&" so that it is not taken for a mark: "Save && &Exit" gives
            // "e" alone.
            ++i;
            continue;
        }
        if (!text.at(i + 1).isSpace())
            letters += text.at(i + 1).toLower();
    }
    return letters;
}

QChar mnemonic(const QString &text)
{
    const QString letters = mnemonics(text);
    return letters.isEmpty() ? QChar() : letters.at(0);
}

// The same text can appear several times, once for each widget or action that shows it. Mnemonic
// marks stay in the texts, and so does the markup of labels.
QList<Text> texts(QWidget *root, const QList<QMenu *> &menus)
{
    QList<Text> found;
    auto add = [&found](const QWidget *widget, const QString &text) {
        if (!text.isEmpty())
            found.append({nameOf(widget), text, widget->font()});
    };
    for (QWidget *window : windowsOf(root)) {
        add(window, window->windowTitle());
        for (QWidget *w : shownIn(window)) {
            if (isQtOwn(w))
                continue;
            // A tool tip as it reads: rich text without its markup.
            add(w, ShownToolTip::of(w->toolTip()).text);
            // A tool button's text is taken even when the button shows only its icon, unlike in
            // clipped().
            if (auto *label = qobject_cast<QLabel *>(w))
                add(w, label->text());
            else if (auto *button = qobject_cast<QAbstractButton *>(w))
                add(w, button->text());
            else if (auto *group = qobject_cast<QGroupBox *>(w))
                add(w, group->title());
            else if (auto *edit = qobject_cast<QLineEdit *>(w))
                add(w, edit->placeholderText());
            else if (auto *status = qobject_cast<QStatusBar *>(w))
                add(w, status->currentMessage());
            else if (auto *bar = qobject_cast<QMenuBar *>(w)) {
                for (QAction *action : shownActions(bar))
                    add(w, action->text());
            }
            if (auto *combo = qobject_cast<QComboBox *>(w)) {
                // All items count, not just the current one, as the opened list shows them.
                for (int i = 0; i < combo->count(); ++i)
                    add(w, combo->itemText(i));
            } else if (auto *list = qobject_cast<QListWidget *>(w)) {
                for (int i = 0; i < list->count(); ++i)
                    add(w, list->item(i)->text());
            }
        }
    }
    for (QMenu *menu : menusOf(root, menus)) {
        for (QAction *action : shownActions(menu))
            add(menu, action->text());
    }
    return found;
}

// Qt's own standard buttons are not skipped here, because their letters compete with those of the
// program's texts in the same window. Each menu is checked by itself, apart from its window and
// its submenus.
QStringList mnemonicClashes(QWidget *root, const QList<QMenu *> &menus)
{
    QStringList clashes;
    auto check = [&clashes](const QString &group, const QStringList &texts) {
        QMap<QChar, QString> seen;
        for (const QString &text : texts) {
            const QChar letter = mnemonic(text);
            if (letter.isNull())
                continue;
            // The first text keeps the letter, so three texts marking "s" give two clashes, both
            // naming the first.
            if (seen.contains(letter))
                clashes << QStringLiteral("%1: \"%2\" and \"%3\"").arg(group, seen.value(letter), text);
            else
                seen.insert(letter, text);
        }
    };
    for (QWidget *window : windowsOf(root)) {
        QStringList texts;
        for (QWidget *w : shownIn(window)) {
            if (auto *bar = qobject_cast<QMenuBar *>(w)) {
                for (QAction *action : shownActions(bar))
                    texts << action->text();
            } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
                texts << button->text();
            } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
                texts << group->title();
            } else if (auto *label = qobject_cast<QLabel *>(w)) {
                // Without a buddy a label's "&" moves the focus nowhere, so it cannot clash.
                if (label->buddy())
                    texts << label->text();
            }
        }
        check(nameOf(window), texts);
    }
    for (QMenu *menu : menusOf(root, menus)) {
        QStringList texts;
        for (QAction *action : shownActions(menu))
            texts << action->text();
        // The first entry's text is added to tell apart menus that have no object name; a menu
        // without shown actions has none to add.
        check(nameOf(menu) + QLatin1Char(' ') + (texts.isEmpty() ? QString() : texts.first()), texts);
    }
    return clashes;
}

// Menu entries are not measured, only widgets within the windows. Each report gives the width
// needed and the width at hand, except for wrapped labels, where both are heights.
QStringList clipped(QWidget *root)
{
    QStringList found;
    auto report = [&found](const QWidget *w, const QString &text, int needed, int has) {
        found << QStringLiteral("%1 \"%2\": needs %3, has %4").arg(nameOf(w), text).arg(needed).arg(has);
    };
    for (QWidget *window : windowsOf(root)) {
        for (QWidget *w : shownIn(window)) {
            if (isQtOwn(w))
                continue;
            if (auto *label = qobject_cast<QLabel *>(w)) {
                if (label->text().isEmpty())
                    continue;
                if (label->wordWrap()) {
                    // A wrapped label gives way in height, not width: what counts is the height
                    // its text takes at the label's present width.
                    if (label->height() < label->heightForWidth(label->width()))
                        report(w, label->text(), label->heightForWidth(label->width()), label->height());
                } else if (label->width() < label->sizeHint().width()) {
                    report(w, label->text(), label->sizeHint().width(), label->width());
                }
            } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
                auto *tool = qobject_cast<QToolButton *>(w);
                if (button->text().isEmpty() || (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly))
                    continue;
                if (auto *push = qobject_cast<QPushButton *>(w)) {
                    // The missing room is added to the whole width, so a button 100 wide that
                    // lacks 10 is reported as needing 110.
                    if (missingRoom(push) > 0)
                        report(w, button->text(), push->width() + missingRoom(push), push->width());
                } else if (button->width() < button->sizeHint().width()) {
                    report(w, button->text(), button->sizeHint().width(), button->width());
                }
            } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
                if (group->width() < group->minimumSizeHint().width())
                    report(w, group->title(), group->minimumSizeHint().width(), group->width());
            } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
                // Under other policies the size hint need not cover the longest item. The policy
                // is switched just for the measurement and put back, so that the window's layout
                // keeps working with the original one.
                const auto policy = combo->sizeAdjustPolicy();
                combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
                const int needed = combo->sizeHint().width();
                combo->setSizeAdjustPolicy(policy);
                if (!combo->isEditable() && combo->width() < needed)
                    report(w, combo->currentText(), needed, combo->width());
            } else if (auto *list = qobject_cast<QListWidget *>(w)) {
                // The hint is that of the widest item, while the report names the first one, which
                // may itself fit. The viewport is measured because it leaves out the frame and a
                // scroll bar beside the items.
                if (list->viewMode() == QListView::ListMode && list->viewport()->width() < list->sizeHintForColumn(0))
                    report(w, list->count() ? list->item(0)->text() : QString(), list->sizeHintForColumn(0),
                           list->viewport()->width());
            } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
                // A placeholder is drawn only while the field is empty.
                if (edit->placeholderText().isEmpty() || !edit->text().isEmpty())
                    continue;
                QStyleOptionFrame option;
                option.initFrom(edit);
                const int room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() -
                                 edit->textMargins().left() - edit->textMargins().right() - 4;
                // The line edit elides a text whose fractional width exceeds the room.
                const int needed =
                    int(std::ceil(QFontMetricsF(edit->font()).horizontalAdvance(edit->placeholderText())));
                if (room < needed)
                    report(w, edit->placeholderText(), needed, room);
            } else if (auto *status = qobject_cast<QStatusBar *>(w)) {
                // The message's room, as the status bar keeps 6 pixels at its left and 12
                // at its right (no permanent widget is shown beside it here).
                const QString message = status->currentMessage();
                const int needed = int(std::ceil(QFontMetricsF(status->font()).horizontalAdvance(message)));
                // The 18 is the sum of both margins: a message 200 pixels wide needs a status bar
                // of at least 218.
                if (!message.isEmpty() && status->width() - 18 < needed)
                    report(w, message, needed, status->width() - 18);
            } else if (auto *bar = qobject_cast<QMenuBar *>(w)) {
                for (QAction *action : shownActions(bar)) {
                    const QRect r = bar->actionGeometry(action);
                    // right() is the last pixel inside the rectangle, so in a bar 200 wide a title
                    // ending at 199 fits, and one ending at 200 is reported as needing 201.
                    if (!r.isValid() || r.right() >= bar->width())
                        report(w, action->text(), r.right() + 1, bar->width());
                }
            }
        }
    }
    return found;
}

}
