#pragma once

#include <QString>

namespace history {

// Why the history could not be read or written.
enum class StoreError {
    None,
    CannotOpen,   // no folder, no permission, a read-only place
    Locked,       // another program held it past the busy timeout
    Corrupt,      // not a database, or a damaged one
    DamagedInUse, // damaged, and left as it is while another program has it open
    DiskFull,
    NewerSchema, // written by a newer version of the programs, which this one leaves alone
    Failed,      // any other error of the database
};

QString errorText(StoreError error);

// Whether a failure may come from the file's own bytes, so that a look at them is worth it; a lock,
// a full disk or a newer program's file say nothing of them. A header that says the file may not
// be written makes a write fail as a read-only place would: the look tells them apart.
bool mayComeFromTheFile(StoreError error);

} // namespace history
