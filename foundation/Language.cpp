/*
 * Maps the interface languages to their locale and toolkit names, and picks one for the first
 * start. Lookups by code go through find() over one constant table. The choice walks the desktop's
 * tags in order of preference: special rules come first for languages whose variants need a
 * decision, then a plain lookup of the base language, and English when no tag leads to a table
 * row.
 */
#include "Language.h"

#include "DataDirectory.h"

#include <QLibraryInfo>
#include <QLocale>

namespace {
struct Row
{
    const char *code;
    const char *ownName;
    const char *locale;
    const char *qt;
};

// Own names are UTF-8.
const Row table[] = {
    { "id", "Bahasa Indonesia", "id_ID", "" },
    { "cat", "Català", "ca_ES", "ca" },
    { "de", "Deutsch", "de_DE", "de" },
    { "en", "English", "en_GB", "en" },
    { "es", "Español (España)", "es_ES", "es" },
    { "es_419", "Español (Latinoamérica)", "es_419", "es" },
    { "fr", "Français", "fr_FR", "fr" },
    { "gl", "Galego", "gl_ES", "es" },
    { "it", "Italiano", "it_IT", "it" },
    { "nl", "Nederlands", "nl_NL", "nl" },
    { "pl", "Polski", "pl_PL", "pl" },
    { "pt_BR", "Português (Brasil)", "pt_BR", "pt_BR" },
    { "sv", "Svenska", "sv_SE", "sv" },
    { "vi", "Tiếng Việt", "vi_VN", "" },
    { "tr", "Türkçe", "tr_TR", "tr" },
    { "va", "Valencià", "ca_ES", "ca" },
    { "ru", "Русский", "ru_RU", "ru" },
    { "ja", "日本語", "ja_JP", "ja" },
    { "zh_CN", "简体中文", "zh_CN", "zh_CN" },
    { "zh_TW", "繁體中文", "zh_TW", "zh_TW" },
    { "ko", "한국어", "ko_KR", "ko" },
};

// The comparison is exact and case-sensitive, so callers pass the code as the table spells it. The
// row returned is static and stays valid.
const Row *find(const QString &code)
{
    for (const Row &row : table) {
        if (code == QLatin1String(row.code))
            return &row;
    }
    return nullptr;
}
}

QList<QPair<QString, QString>> Language::available()
{
    QList<QPair<QString, QString>> languages;
    for (const Row &row : table)
        languages.append({ QString::fromLatin1(row.code), QString::fromUtf8(row.ownName) });
    return languages;
}

QString Language::localeName(const QString &code)
{
    const Row *row = find(code);
    return row ? QString::fromLatin1(row->locale) : QStringLiteral("en_GB");
}

QString Language::qtName(const QString &code)
{
    const Row *row = find(code);
    return row ? QString::fromLatin1(row->qt) : QString();
}

QString Language::fromSystem()
{
    QString environment;
    // The joined text is only searched for "valencia"; the space keeps the end of one value from
    // running into the next.
    for (const char *name : { "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG" })
        environment += qEnvironmentVariable(name) + QLatin1Char(' ');
    // Qt 6.4's list already separates the parts of a tag with "-".
    return fromSystem(QLocale::system().uiLanguages(), environment);
}

QString Language::fromSystem(const QList<QString> &languages, const QString &environment)
{
    const bool valenciaInEnvironment
        = environment.contains(QLatin1String("valencia"), Qt::CaseInsensitive);
    // The first tag that leads to a language decides; one without a match, such as "da", passes
    // the turn to the next.
    for (const QString &language : languages) {
        // "es_MX" becomes "es-mx" here, with the base "es".
        const QString tag = language.toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
        const QString base = tag.section(QLatin1Char('-'), 0, 0);
        if (base == QLatin1String("ca")) {
            // The environment counts too, since the tag may be a bare "ca" while a variable names
            // the Valencian variant.
            return valenciaInEnvironment || tag.contains(QLatin1String("valencia"))
                ? QStringLiteral("va")
                : QStringLiteral("cat");
        }
        if (base == QLatin1String("es")) {
            // Plain "es" and "es-ES" mean Spain; any other region, such as "es-mx", gives es_419.
            return tag == QLatin1String("es") || tag.startsWith(QLatin1String("es-es"))
                ? QStringLiteral("es")
                : QStringLiteral("es_419");
        }
        if (base == QLatin1String("pt"))
            return QStringLiteral("pt_BR");
        if (base == QLatin1String("zh")) {
            // The script or the region shows the traditional form: "zh-hant" and "zh-hk" give
            // zh_TW, while "zh-sg" and plain "zh" give zh_CN.
            const bool traditional = tag.contains(QLatin1String("hant"))
                || tag.contains(QLatin1String("-tw")) || tag.contains(QLatin1String("-hk"))
                || tag.contains(QLatin1String("-mo"));
            return traditional ? QStringLiteral("zh_TW") : QStringLiteral("zh_CN");
        }
        // The older tag for Indonesian, which the table lists as "id".
        if (base == QLatin1String("in"))
            return QStringLiteral("id");
        // "cat" is refused here because it is a table code; Catalan tags arrive as "ca" above.
        if (base != QLatin1String("cat") && find(base))
            return base;
    }
    return QStringLiteral("en");
}

QStringList Language::qtTranslationDirectories()
{
    return { dataPath(QStringLiteral("translations")),
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) };
}
