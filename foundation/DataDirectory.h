#pragma once

#include <QString>
#include <QStringList>

// The read-only resource directory: skins, fonts, sounds and translations installed
// with the program.

// The resource directory, found on the first call and fixed for the process; the
// application's folder when no candidate qualifies.
QString dataDirectory();
// Stores the absolute, cleaned form of `directory` as the resource directory.
void setDataDirectory(const QString &directory);
// dataDirectory() + "/" + relativePath, joined as text.
QString dataPath(const QString &relativePath);

// The places searched for the resource directory, in order: the application's folder,
// its ../share/quillor and ../Resources, and /usr/share/quillor. The current working
// directory is not among them, so a folder the program is started from cannot replace
// its texts, links, colours or fonts.
QStringList dataDirectoryCandidates();
// The first candidate holding "skins/default/skin.conf"; the empty text (and a
// warning) when none does.
QString findDataDirectory(const QStringList &candidates);
