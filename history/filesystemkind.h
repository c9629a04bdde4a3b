#pragma once

#include <QString>

namespace history {

// Where a history file lies: SQLite's WAL needs memory shared between the programs that have the
// file open, which a network file system cannot give, so there the history keeps a rollback
// journal.
enum class FileSystemKind { Local, Network };

// The kind of a file system by the type statfs(2) gives for it.
FileSystemKind fileSystemKindOf(unsigned long type);
// The kind of the file system that holds the folder; Local when statfs cannot tell.
FileSystemKind fileSystemKindOfFolder(const QString& folder);

} // namespace history
