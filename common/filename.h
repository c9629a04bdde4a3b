#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace lesson {

// A file's name as the bytes the system calls take, and back. Every path that reaches a system
// call, and every name read from the system, goes through these two, so that names are kept as
// the bytes they are. Valid UTF-8 becomes the text it spells; any other byte (a Latin-1 name from
// an old USB stick) becomes a lone surrogate U+DC80 + byte, as Python's surrogateescape does, so
// that pathBytes(pathFromBytes(b)) == b for every byte string b. Qt's own file classes would
// turn such a surrogate into U+FFFD; a name that may hold one reaches the system as pathBytes.
QByteArray pathBytes(const QString& path);
QString pathFromBytes(const QByteArray& bytes);

// The names in a folder, each through pathFromBytes, without "." and ".."; empty when the folder
// cannot be read.
QStringList folderEntries(const QString& folder);

// A path that Qt's own classes decoded, which turn each byte that is not UTF-8 into U+FFFD, or that
// a person typed as they see it, as the name on disk: each part that does not exist as it is
// becomes the one entry of its folder that Qt decodes to it or that reads so in Windows-1252 (a
// Latin-1 "le\xe7on.txt" typed as "leçon.txt"), and stays as it is where none does (a new name).
// The whole path is unchanged when a part could be more than one entry.
QString nameOnDisk(const QString& path);

} // namespace lesson
