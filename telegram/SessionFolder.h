#pragma once

#include <QString>

#include <functional>

// Moves a TDLib database folder into the place of another without ever losing both.
class SessionFolder
{
public:
    using Rename = std::function<bool(const QString &from, const QString &to)>;

    // Puts the folder `from` in the place of `to`. An existing `to` is first moved aside
    // (to `to` + ".old") and removed only once `from` carries its name; when the move
    // fails it is put back, and `from` stays where it was. True when `from` moved.
    static bool replace(const QString &from, const QString &to);

    // The renaming step, for tests that make it fail; an empty one restores the real one.
    static void setRename(Rename rename);
};
