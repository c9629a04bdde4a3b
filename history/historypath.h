#pragma once

#include <QString>

namespace history {

// $XDG_DATA_HOME/quizmaker/history.sqlite, ~/.local/share/quizmaker/history.sqlite by default.
QString defaultHistoryPath();

} // namespace history
