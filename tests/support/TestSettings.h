#pragma once

#include <QString>

// Reads and writes entries of the "Settings" group of the settings file.
class TestSettings
{
public:
    static void put(const QString &key, const QString &value);
    // The stored value, or "<absent>" when the key is not there.
    static QString get(const QString &key);
};
