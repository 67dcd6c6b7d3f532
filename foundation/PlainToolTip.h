#pragma once

#include <QString>

// Tool tips that show a text exactly as written, whatever it holds: names, titles,
// descriptions and links come from others and are never read as markup (no picture is
// loaded, no tag or entity changes what is shown).
class PlainToolTip
{
public:
    // For a widget: Qt's tool tip reads a text that looks like markup as rich text, so
    // the text is given as rich text of exactly its characters, line feeds kept as
    // line breaks. Long lines wrap unless `wrap` is false. An empty text gives no tip.
    static QString forWidget(const QString &text, bool wrap = true);

    // For the tray icon. Qt hands the text unchanged to the desktop: to a
    // status-notifier host as the title of the item's tool tip (Qt 6.4 leaves the
    // subtitle empty), elsewhere to Qt's own tool tip or the system's. Some of these
    // readers show it as plain text, some read it as markup when it looks like markup
    // (anywhere in it, or on its first line only), some always read it as markup; no
    // escaping is right for all of them. A text without '<', '>' and '&' reads the same
    // in every one of them, line feeds included, so these three are given as
    // look-alikes: U+2039, U+203A and U+FF06.
    static QString forTray(const QString &text);
};
