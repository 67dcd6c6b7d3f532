#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

class QMenu;
class QWidget;

// What a window shows a user in words: its texts, the keyboard mnemonics of each
// menu and window, and the texts that do not fit the widget showing them. Only what
// is visible in the window's present state counts (hidden widgets, actions and
// pages of a stack do not), so a test looks at each state it wants checked.
namespace ShownTexts {

struct Text
{
    QString where;
    QString text;
    // The font of the widget that shows it.
    QFont font;
};

// Window titles, labels, buttons, group titles, tool tips, placeholders, items of
// combo boxes and lists, the status bar's message, menu bars and menus (with the
// menus they open) of the window and every window among its children.
QList<Text> texts(QWidget *root, const QList<QMenu *> &menus = {});

// Each pair of texts in one menu or in one window (its menu bar's titles, buttons,
// check boxes, group titles and labels with a buddy) that mark the same letter,
// compared without case.
QStringList mnemonicClashes(QWidget *root, const QList<QMenu *> &menus = {});

// Labels, buttons, combo boxes, lists, line edit placeholders, status bar messages
// and menu bars whose text needs more room than the widget has.
QStringList clipped(QWidget *root);

// The letters a text marks with "&", lower-cased ("&&" is an ampersand).
QString mnemonics(const QString &text);
// The first of them; a null character when there is none.
QChar mnemonic(const QString &text);

}
