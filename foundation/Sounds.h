#pragma once

#include <QString>

// The alert sounds: a contact came online, a message arrived, a nudge.
class Sounds
{
public:
    enum Sound { ContactOnline = 0, NewMessage = 1, Nudge = 2 };

    // The longest a player lives: it is deleted when it stops, fails, or at the latest
    // after this time (a player that never gets to play, as without an audio device,
    // would otherwise live until exit). The alert sounds last about a second.
    static constexpr int PlayerLifetimeMs = 20000;

    // False when the setting Sounds is off; for ContactOnline also SoundSignIn.
    static bool isEnabled(Sound sound);
    // The sound's file through the skin; empty for an unknown value.
    static QString file(Sound sound);
    // Plays the sound in a player of its own, a child of the application object, when
    // enabled; returns at once.
    static void play(Sound sound);
};
