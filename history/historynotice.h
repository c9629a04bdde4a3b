#pragma once

#include <QString>

namespace history {

// Something the history did on its own that the learner is to be told of: the logic returns it,
// the windows say it.
struct HistoryNotice {
    enum class Kind {
        SetAside,      // a damaged file was moved to `file` and a new history started at its name
        DamagedInUse,  // the file at `file` is damaged, but another runner has it open: left alone
        NewerReadOnly, // the file at `file` is of a newer version: read, never written
    };
    Kind kind;
    QString file;
    bool operator==(const HistoryNotice&) const = default;
};

} // namespace history
