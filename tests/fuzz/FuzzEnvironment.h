#pragma once

#include <functional>

// What every fuzz target shares: the private test environment (an empty HOME and XDG
// folders, TZ=UTC, the offscreen platform), one application object for the whole run,
// and quiet logging, so that millions of hostile inputs do not flood the terminal with
// the warnings they are meant to cause (QUILLOR_FUZZ_VERBOSE=1 keeps them). An allocation
// Qt reports it could not make ends the run as a finding.
class FuzzEnvironment
{
public:
    // Prepares the environment and makes the application object; later calls do nothing.
    static void start();
    // Work to do before the application object goes at the end of a replay, in the
    // reverse order of registration. libFuzzer ends the process with exit() instead.
    static void atEnd(std::function<void()> work);
    // Runs that work and deletes the application object.
    static void finish();
};
