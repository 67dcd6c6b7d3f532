#pragma once

#include <QString>

// The alert sounds: a contact came online, a message arrived, a nudge.
class Sounds
{
public:
    enum Sound { ContactOnline = 0, NewMessage = 1, Nudge = 2 };

    // False when the setting Sounds is off; for ContactOnline also SoundSignIn.
    static bool isEnabled(Sound sound);
    // The sound's file through the skin; empty for an unknown value.
    static QString file(Sound sound);
    // Plays the sound in a player of its own when enabled; returns at once.
    static void play(Sound sound);
};
