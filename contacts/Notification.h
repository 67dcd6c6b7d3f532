#pragma once

// The pop-up alerts that slide up at a corner of the screen.
//
// Outer shape only for now: the central view closes every alert when a session
// ends; raising and painting alerts come with the alerts themselves.
class Notification
{
public:
    // Deletes every open alert at once.
    static void closeAll();
};
