#pragma once

#include <QString>

// Gives a test program a private, empty HOME and XDG folders, a fixed time zone and
// locale, and the offscreen platform unless the test asked for another, before the
// application object exists. Nothing a test does can reach a real profile.
class TestEnvironment
{
public:
    static void prepare();
    // The temporary folder standing in for $HOME during this run.
    static QString home();
    // The source tree's folder, for fixtures kept beside the tests.
    static QString sourceDir();
};
