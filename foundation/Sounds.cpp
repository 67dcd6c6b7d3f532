/*
 * Plays each alert in a QSoundEffect of its own, so that one alert does not cut off another.
 * play() asks isEnabled(), takes the path from file() and starts the player, which deletes itself
 * on stop, error or timeout.
 */
#include "Sounds.h"

#include "Settings.h"
#include "options/OptionsDialog.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

bool Sounds::isEnabled(Sound sound)
{
    if (!OptionsDialog::isOptionEnabled(QStringLiteral("Sounds"), true))
        return false;
    if (sound == ContactOnline)
        return OptionsDialog::isOptionEnabled(QStringLiteral("SoundSignIn"), true);
    return true;
}

QString Sounds::file(Sound sound)
{
    switch (sound) {
    case ContactOnline:
        return Settings::readEntrySkinFile(QStringLiteral("notify/online.wav"));
    case NewMessage:
        return Settings::readEntrySkinFile(QStringLiteral("notify/type.wav"));
    case Nudge:
        return Settings::readEntrySkinFile(QStringLiteral("notify/nudge.wav"));
    }
    return QString();
}

void Sounds::play(Sound sound)
{
    if (!isEnabled(sound))
        return;
    auto *effect = new QSoundEffect(QCoreApplication::instance());
    effect->setSource(QUrl::fromLocalFile(QFileInfo(file(sound)).absoluteFilePath()));
    // The signal also fires when playback starts, hence the isPlaying() test. deleteLater() is
    // needed because the player is still emitting its own signal here.
    QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
        if (!effect->isPlaying())
            effect->deleteLater();
    });
    QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
        if (effect->status() == QSoundEffect::Error)
            effect->deleteLater();
    });
    // Without an audio device a player never starts nor fails; it goes in any case.
    auto *lifetime = new QTimer(effect);
    // The timer is a child of the player: a player deleted earlier takes it along, and no timeout
    // follows.
    lifetime->setSingleShot(true);
    QObject::connect(lifetime, &QTimer::timeout, effect, &QObject::deleteLater);
    lifetime->start(PlayerLifetimeMs);
    effect->play();
}
