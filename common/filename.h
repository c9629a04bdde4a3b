#pragma once

#include <QByteArray>
#include <QString>

namespace lesson {

// A file's name as the bytes the system calls take, and back. Every path that reaches a system
// call, and every name read from the system, goes through these two, so that names are kept as
// the bytes they are.
QByteArray pathBytes(const QString& path);
QString pathFromBytes(const QByteArray& bytes);

} // namespace lesson
