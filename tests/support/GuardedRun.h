#pragma once

#include <QMap>
#include <QString>

// Runs the current test function (and data row) again in a child process of the test
// program, for code that may block for ever or read without end when it is wrong: the
// child gets a time limit and a cap of 1 GB more memory (in sanitizer builds: no single
// allocation of 1 GB or more), so such a fault fails the test instead of hanging it or
// exhausting the machine.
//
//     void fifo()
//     {
//         if (!GuardedRun::inChild())
//             return GuardedRun::verify();
//         ...the checks, run in the child...
//     }
class GuardedRun
{
public:
    // True in the child that verify() started; the first call there sets the cap.
    static bool inChild();
    // Starts the child for the current function and row, with the environment
    // variables given added, and verifies that it passes within `seconds`; a child that
    // does not end in time is killed.
    static void verify(int seconds = 20, const QMap<QString, QString> &environment = {});
};
