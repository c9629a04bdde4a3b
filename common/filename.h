#pragma once

#include <QByteArray>
#include <QString>

namespace lesson {

// A file's name as the bytes the system calls take, and back. Every path that reaches a system
// call, and every name read from the system, goes through these two, so that names are kept as
// the bytes they are. Valid UTF-8 becomes the text it spells; any other byte (a Latin-1 name from
// an old USB stick) becomes a lone surrogate U+DC80 + byte, as Python's surrogateescape does, so
// that pathBytes(pathFromBytes(b)) == b for every byte string b. Qt's own file classes would
// turn such a surrogate into U+FFFD; a name that may hold one reaches the system as pathBytes.
QByteArray pathBytes(const QString& path);
QString pathFromBytes(const QByteArray& bytes);

// The folder a path names its file in, by the text alone.
QString folderOf(const QString& path);

} // namespace lesson
