#pragma once

#include <QStringList>
#include <QTextStream>

namespace lesson {
class FileOps;
}

namespace lessontool {

inline constexpr int kExitOk = 0;
inline constexpr int kExitRefused = 1; // a lesson the runner would refuse, or a file that cannot be made
inline constexpr int kExitUsage = 2;
inline constexpr int kExitNotDurable = 3; // written, but its folder could not be flushed to the disk
inline constexpr int kExitLeftOut = 4;    // import wrote the lesson without the questions it listed

// The quizlesson command: the arguments after the program's name; files are written through ops,
// results go to out, complaints to err. Returns the exit status.
int runQuizLesson(lesson::FileOps& ops, const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace lessontool
