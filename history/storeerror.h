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

} // namespace history
