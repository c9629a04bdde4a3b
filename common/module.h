#pragma once

#include <QString>
#include <QStringList>

namespace common {

// Libraries that a run may never need (sound, printing) come in modules of the program's own,
// loaded on first use, so that the program starts without them.

// Where a module is looked for: beside the program (a build tree), then where modules are
// installed.
QStringList modulePaths(const QString& fileName);

// The named entry point of the first module among paths that loads, or nullptr when none does.
// A module once loaded stays for the life of the process.
void* moduleEntry(const QStringList& paths, const char* entryPoint);

} // namespace common
