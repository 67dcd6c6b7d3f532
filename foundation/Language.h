#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The interface languages: the fixed table of the 21 languages, their locales and
// the names of the toolkit's own translations, and the choice on first start.
class Language
{
public:
    // (code, own name) of every language, in table order.
    static QList<QPair<QString, QString>> available();
    // The locale name of `code`; "en_GB" for a code not in the table.
    static QString localeName(const QString &code);
    // The name of the toolkit's translation for `code`; empty when it has none.
    static QString qtName(const QString &code);
    // The language of the desktop's settings: the system's interface languages and
    // the variables LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
    static QString fromSystem();
    // The choice itself, from tags in order of preference and the environment text
    // used for the Valencian test.
    static QString fromSystem(const QList<QString> &languages, const QString &environment);
    // Where the toolkit's own "qtbase_" and "qt_" translations are looked for, in
    // order: the program's translations folder, then the toolkit's own.
    static QStringList qtTranslationDirectories();
};
