/*
 * Holds the palette and the font choice for the skin's art. Each named tint is a constant listed
 * by position as light, base, dark and line, so swapping two entries shifts the shading without a
 * compile error. Nothing is shared between calls except the constant table behind the bar, so
 * callers can ask in any order.
 */
#include "SkinStyle.h"

#include <QFontDatabase>

SkinStyle::Tint SkinStyle::online()
{
    return {QColor("#b4f07a"), QColor("#45b52a"), QColor("#23821a"), QColor("#175c10")};
}

SkinStyle::Tint SkinStyle::away()
{
    return {QColor("#ffe58a"), QColor("#f4a524"), QColor("#d47a06"), QColor("#8a4c00")};
}

SkinStyle::Tint SkinStyle::offline()
{
    return {QColor("#f2f3f4"), QColor("#b7bcc1"), QColor("#8c9298"), QColor("#5d6368")};
}

SkinStyle::Tint SkinStyle::buddy()
{
    return {QColor("#a9dcff"), QColor("#3d8ee6"), QColor("#2063c0"), QColor("#123f86")};
}

SkinStyle::Tint SkinStyle::paper()
{
    return {QColor("#ffffff"), QColor("#f3f6fb"), QColor("#cdd9ea"), QColor("#2b5aa0")};
}

SkinStyle::Tint SkinStyle::alert()
{
    return {QColor("#ff9a80"), QColor("#e2401f"), QColor("#b52a10"), QColor("#7a1a08")};
}

SkinStyle::Tint SkinStyle::penguin()
{
    return {QColor("#6a7480"), QColor("#2c333c"), QColor("#161a20"), QColor("#0c0f13")};
}

SkinStyle::Tint SkinStyle::quill()
{
    return {QColor("#fff2b8"), QColor("#f6c542"), QColor("#d9951c"), QColor("#8d5a0c")};
}

static QColor towardsWhite(const QColor &c, double f)
{
    return QColor::fromRgbF(c.redF() + (1.0 - c.redF()) * f, c.greenF() + (1.0 - c.greenF()) * f,
                            c.blueF() + (1.0 - c.blueF()) * f);
}

// The outline fades along with the body, so a shape keeps its relative contrast instead of
// standing out by its edge.
SkinStyle::Tint SkinStyle::faded(const Tint &tint, double f)
{
    return {towardsWhite(tint.light, f), towardsWhite(tint.base, f), towardsWhite(tint.dark, f),
            towardsWhite(tint.line, f)};
}

QColor SkinStyle::bar(int segment, int row)
{
    static const QRgb colours[4][3] = {
        {qRgb(255, 255, 51), qRgb(251, 218, 48), qRgb(255, 204, 51)},
        {qRgb(247, 163, 16), qRgb(255, 0, 0), qRgb(204, 0, 0)},
        {qRgb(51, 153, 204), qRgb(51, 102, 204), qRgb(43, 41, 144)},
        {qRgb(153, 204, 153), qRgb(115, 188, 136), qRgb(15, 141, 48)},
    };
    // Out-of-range arguments are clamped to the nearest cell rather than read past the table:
    // bar(5, -1) gives segment 3, row 0.
    return QColor(colours[qBound(0, segment, 3)][qBound(0, row, 2)]);
}

QColor SkinStyle::ink()
{
    return QColor("#1c3f7a");
}

QColor SkinStyle::titleTop()
{
    return QColor("#5b9bea");
}

QColor SkinStyle::titleBottom()
{
    return QColor("#1f58b5");
}

QString SkinStyle::fontFamily()
{
    // The families are tried in the order listed, and the first one installed wins. The database
    // needs a running QGuiApplication.
    const QStringList families = QFontDatabase::families();
    for (const char *name : {"DejaVu Sans", "Noto Sans"}) {
        if (families.contains(QLatin1String(name)))
            return QLatin1String(name);
    }
    return QStringLiteral("Sans Serif");
}
