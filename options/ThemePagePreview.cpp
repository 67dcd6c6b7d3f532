// The small picture of the contact-list window that each row of the Themes page shows.
#include "options/ThemePage.h"

#include "foundation/BoundedFile.h"
#include "foundation/DataDirectory.h"
#include "foundation/Settings.h"
#include "foundation/WindowTheme.h"

#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>

namespace {

// A colour of the skin (with the default skin behind it); `fallback` when the value
// has fewer than three parts, invalid when a part lies outside 0..255.
QColor skinColour(const QString &skin, const QString &key, const QColor &fallback)
{
    const QStringList parts = Settings::readEntryOfSkin(skin, key, QString()).split(QLatin1Char(','));
    if (parts.size() < 3)
        return fallback;
    int rgb[3];
    for (int i = 0; i < 3; ++i) {
        rgb[i] = parts[i].toInt(nullptr, 10);
        if (rgb[i] < 0 || rgb[i] > 255)
            return QColor();
    }
    return QColor(rgb[0], rgb[1], rgb[2]);
}

// The skin's own image when its folder has it as a regular file, else the default
// skin's.
QPixmap skinImage(const QString &skin, const QString &file)
{
    const QString directory = Settings::skinDirectory(skin);
    QString path = directory + QLatin1Char('/') + file;
    // A FIFO or device in a downloaded skin counts as missing.
    if (directory.isEmpty() || !QFileInfo::exists(path) || BoundedFile::refused(path))
        path = dataPath(QStringLiteral("skins/default/") + file);
    // Skins are folders users install: only regular files of a sane size are read.
    QPixmap image;
    if (const std::optional<QByteArray> bytes = BoundedFile::read(path, 16 * 1024 * 1024))
        image.loadFromData(*bytes);
    return image;
}

void paintTitleBar(QPainter &painter, const QString &theme)
{
    const bool classic = theme == QLatin1String("classic");
    const bool xp = theme == QLatin1String("xp");
    QLinearGradient gradient = classic ? QLinearGradient(0, 0, 72, 0) : QLinearGradient(0, 0, 0, 9);
    if (classic) {
        gradient.setColorAt(0, QColor(QStringLiteral("#0a246a")));
        gradient.setColorAt(1, QColor(QStringLiteral("#a6caf0")));
    } else if (xp) {
        gradient.setColorAt(0, QColor(QStringLiteral("#3d95ff")));
        gradient.setColorAt(1, QColor(QStringLiteral("#0054e3")));
    } else {
        gradient.setColorAt(0, QColor(QStringLiteral("#ececec")));
        gradient.setColorAt(1, QColor(QStringLiteral("#d6d6d6")));
    }
    painter.fillRect(QRectF(0, 0, 72, 9), gradient);

    painter.setPen(Qt::NoPen);
    const QRectF closeBox(63, 1.5, 6, 6);
    if (classic) {
        painter.setBrush(QColor(QStringLiteral("#d4d0c8")));
        painter.drawRect(closeBox);
    } else if (xp) {
        painter.setBrush(QColor(QStringLiteral("#e04a1f")));
        painter.drawRoundedRect(closeBox, 1.5, 1.5);
    } else {
        const char *lights[] = {"#ff5f57", "#febc2e", "#28c840"};
        for (int i = 0; i < 3; ++i) {
            painter.setBrush(QColor(QLatin1String(lights[i])));
            painter.drawEllipse(QRectF(4 + 6 * i, 2.5, 4, 4));
        }
    }
}

}

QPixmap ThemePage::preview(const QString &skin, qreal ratio)
{
    QPixmap picture(qRound(72 * ratio), qRound(48 * ratio));
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);

    const QColor background = skinColour(skin, QStringLiteral("BackGroundColor"), Qt::white);
    const QColor border = skinColour(skin, QStringLiteral("BorderColor"), QColor(1, 72, 178));
    const QColor contactText = skinColour(skin, QStringLiteral("ContactTextColor"),
                                          background.lightness() > 127 ? QColor(Qt::black) : QColor(220, 220, 220));
    const QColor groupText = skinColour(skin, QStringLiteral("GroupTextColor"),
                                        background.lightness() >= 128 ? QColor(10, 36, 106) : QColor(140, 180, 240));

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(0.5, 0.5, 71, 47), 4, 4);
    painter.fillPath(card, background);
    painter.setClipPath(card);

    const QPixmap wallpaper = skinImage(skin, QStringLiteral("wallpaper.png"));
    if (!wallpaper.isNull()) {
        // Drawn 30 high with its right edge at the card's: only the right part that
        // shows is scaled, so that a wallpaper of any shape costs no more than the card.
        const int high = qRound(30 * ratio);
        const qint64 shown = std::min<qint64>(
            wallpaper.width(), (qint64(wallpaper.height()) * qCeil(73 * ratio) + high - 1) / high + 1);
        const QPixmap part = shown == wallpaper.width()
            ? wallpaper
            : wallpaper.copy(wallpaper.width() - int(shown), 0, int(shown), wallpaper.height());
        QPixmap scaled = part.scaledToHeight(high, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(ratio);
        const QSizeF size = scaled.deviceIndependentSize();
        painter.drawPixmap(QPointF(73 - size.width(), 48 - size.height()), scaled);
    }

    int top = 0;
    const QString theme = WindowTheme::of(skin);
    if (theme == QLatin1String("classic") || theme == QLatin1String("xp") || theme == QLatin1String("macos")) {
        paintTitleBar(painter, theme);
        top = 9;
    }

    painter.setPen(Qt::NoPen);
    painter.setBrush(groupText);
    painter.drawRoundedRect(QRectF(6, top + 7, 26, 3), 1.5, 1.5);

    const QPixmap online = skinImage(skin, QStringLiteral("online.png"));
    const int widths[] = {22, 18, 14};
    for (int row = 0; row < 3; ++row) {
        const int y = top + 14 + 7 * row;
        if (!online.isNull())
            painter.drawPixmap(QRectF(8, y - 2, 7, 7), online, QRectF(online.rect()));
        painter.setPen(Qt::NoPen);
        painter.setBrush(contactText);
        painter.drawRoundedRect(QRectF(18, y, widths[row], 3), 1.5, 1.5);
    }

    painter.setClipping(false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(border, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawPath(card);
    return picture;
}
