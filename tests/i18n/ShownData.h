#pragma once

#include <QString>

// Texts the windows of these tests show that are data, not the program's texts: the
// names and numbers of the fake world and of the tests' conversations, the website's
// address, the languages' own names and emoticon codes. Texts without a letter count
// as data too.
bool isShownData(const QString &text);
