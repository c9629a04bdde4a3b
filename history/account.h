#pragma once

#include <QString>

namespace history {

// Whose account and which computer a run is recorded on.
struct Account {
    QString login;
    QString computer;
};

// The login of the user running this program (from the password database, else $USER) and the
// computer's host name.
Account thisAccount();

} // namespace history
