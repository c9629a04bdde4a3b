#pragma once

#include "common/result.h"

#include <QByteArray>
#include <QString>
#include <QTextStream>

namespace lesson {
class FileOps;
struct LessonProblem;
} // namespace lesson

namespace lessontool {

// The bytes of a file, a pipe or a device, but never more than limit + 1 of them: a caller that
// gets more than limit knows the input is too long without it ever being read whole. An errno
// value when it cannot be opened or read.
common::Result<QByteArray> readAtMost(const QString& path, qsizetype limit);

// Writes the file whole through lesson::writeWhole and says on err what came of it when anything
// went wrong. The exit status: kExitOk, kExitRefused (an existing file without replace, or a file
// that could not be written), or kExitNotDurable when the file is in place but its folder could
// not be flushed.
int writeOutput(lesson::FileOps& ops, const QString& path, const QByteArray& bytes, bool replace,
                QTextStream& err);

// One line of what quizlesson says, with any text of a lesson, a learner or a name in it escaped
// (common::terminalText), so that no such text can steer the terminal.
void writeLine(QTextStream& to, const QString& line);

// One of the lesson check's problems as a line: its messages quote a lesson's texts escaped
// already, so only the path is escaped here.
void writeProblem(QTextStream& to, const QString& path, const lesson::LessonProblem& problem);

// Whether the stream writes to a terminal (a CSV file written anywhere else keeps its bytes).
bool writesToTerminal(const QTextStream& stream);

} // namespace lessontool
