#include "history/account.h"

#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

namespace history {

Account thisAccount()
{
    const passwd* entry = getpwuid(getuid());
    const QString login =
        entry && entry->pw_name ? QString::fromLocal8Bit(entry->pw_name) : qEnvironmentVariable("USER");
    return {login, QSysInfo::machineHostName()};
}

} // namespace history
