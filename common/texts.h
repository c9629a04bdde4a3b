#pragma once

#include <QCoreApplication>
#include <QString>

// Every text of the layer the programs share (the lesson files and their check, the command line,
// the learners' history, speech, the shared dialogs), in one place.
namespace common::texts {

// The lesson check's fields, by their labels in the editor.
inline QString fontSizeLabel()
{
    return QCoreApplication::translate("common", "Font Size");
}
inline QString totalQuestionsLabel()
{
    return QCoreApplication::translate("common", "Total Number of Questions");
}
inline QString questionNumberLabel()
{
    return QCoreApplication::translate("common", "Question Number");
}
// The lesson check's reasons: what follows the field they are about.
inline QString blankButNumber()
{
    return QCoreApplication::translate("common", "is blank, but must be a number");
}
inline QString notANumber(const QString& quoted)
{
    return QCoreApplication::translate("common", "%1 is not a number").arg(quoted);
}
inline QString fontSizeOutOfRange(const QString& quoted)
{
    return QCoreApplication::translate("common", "%1 is out of range; use a size from 10 to 60").arg(quoted);
}
inline QString lessThanOneQuestion(const QString& total)
{
    return QCoreApplication::translate("common", "is %1, but a lesson needs at least 1 question").arg(total);
}
inline QString blank()
{
    return QCoreApplication::translate("common", "is blank");
}
inline QString answerAlready(const QString& quoted)
{
    return QCoreApplication::translate("common", "%1 is an answer already; a learner sees two answers alike")
        .arg(quoted);
}
inline QString namesNoFile(const QString& quoted)
{
    return QCoreApplication::translate("common", "%1 names no file").arg(quoted);
}
inline QString headerMissing(int recordLength)
{
    return QCoreApplication::translate("common",
                                       "is missing: the file is shorter than one record of %1 bytes")
        .arg(recordLength);
}
inline QString fewerQuestionRecords(const QString& total, int held)
{
    return QCoreApplication::translate("common", "is %1, but the file holds only %n question record(s)",
                                       nullptr, held)
        .arg(total);
}
inline QString controlCharacterInSlot(int slot, const QString& code)
{
    return QCoreApplication::translate(
               "common", "slot %1 holds the control character U+%2, which the editor refuses in a lesson")
        .arg(QString::number(slot), code);
}
inline QString noLessonChosen()
{
    return QCoreApplication::translate("common", "no lesson file was chosen");
}
inline QString cannotBeOpened(const QString& error)
{
    return QCoreApplication::translate("common", "cannot be opened: %1").arg(error);
}
inline QString cannotBeRead(const QString& error)
{
    return QCoreApplication::translate("common", "cannot be read: %1").arg(error);
}
// "1 question", "12 questions".
inline QString questions(int count)
{
    return QCoreApplication::translate("common", "%n question(s)", nullptr, count);
}
// The file layer's own errors.
inline QString pastEndOfFile()
{
    return QCoreApplication::translate("common", "Input past end of file");
}
inline QString diskFailed()
{
    return QCoreApplication::translate("common", "The disk could not be read or written");
}
inline QString folderNotFlushed()
{
    return QCoreApplication::translate("common", "The file was written, but its folder could not be flushed "
                                                 "to the disk: it may not survive a power cut");
}
inline QString hasOtherNames()
{
    return QCoreApplication::translate(
        "common", "The file has other names (hard links), from which a new file in its place would part it");
}
inline QString notAtItsName()
{
    return QCoreApplication::translate("common", "Another program has changed or moved this lesson.");
}
// The programs' command line.
inline QString helpOption()
{
    return QCoreApplication::translate("common", "Shows this help and ends.");
}
inline QString versionOption()
{
    return QCoreApplication::translate("common", "Shows the version and ends.");
}
inline QString lessonArgument()
{
    return QCoreApplication::translate("common",
                                       "A lesson file to open at once, as if chosen in the Open dialog.");
}
inline QString onlyOneLesson()
{
    return QCoreApplication::translate("common", "Only one lesson can be opened.");
}
inline QString noDisplay(const QString& program)
{
    return QCoreApplication::translate(
               "common",
               "%1 needs a graphical desktop: no display found (DISPLAY and WAYLAND_DISPLAY are unset)")
        .arg(program);
}
// The learners' history: the columns of a list of runs.
inline QString dateColumn()
{
    return QCoreApplication::translate("common", "Date");
}
inline QString learnerColumn()
{
    return QCoreApplication::translate("common", "Learner");
}
inline QString lessonColumn()
{
    return QCoreApplication::translate("common", "Lesson");
}
inline QString questionsColumn()
{
    return QCoreApplication::translate("common", "Questions");
}
inline QString percentColumn()
{
    return QCoreApplication::translate("common", "Percent");
}
inline QString gradeColumn()
{
    return QCoreApplication::translate("common", "Grade");
}
inline QString timeColumn()
{
    return QCoreApplication::translate("common", "Time");
}
inline QString endedColumn()
{
    return QCoreApplication::translate("common", "Ended");
}
// The columns a class's results add: whose account, which computer, which lesson by its bytes, and
// each question asked.
inline QString loginColumn()
{
    return QCoreApplication::translate("common", "Login");
}
inline QString computerColumn()
{
    return QCoreApplication::translate("common", "Computer");
}
inline QString lessonSha256Column()
{
    return QCoreApplication::translate("common", "Lesson SHA-256");
}
inline QString practiceColumn()
{
    return QCoreApplication::translate("common", "Practice");
}
inline QString positionColumn()
{
    return QCoreApplication::translate("common", "Position");
}
inline QString recordColumn()
{
    return QCoreApplication::translate("common", "Record");
}
inline QString questionColumn()
{
    return QCoreApplication::translate("common", "Question");
}
inline QString rightAnswerColumn()
{
    return QCoreApplication::translate("common", "Right answer");
}
inline QString firstAnswerColumn()
{
    return QCoreApplication::translate("common", "First answer");
}
inline QString answeredRightColumn()
{
    return QCoreApplication::translate("common", "Right");
}
inline QString secondsColumn()
{
    return QCoreApplication::translate("common", "Seconds");
}
inline QString dueColumn()
{
    return QCoreApplication::translate("common", "Due");
}
inline QString daysOverdueColumn()
{
    return QCoreApplication::translate("common", "Days overdue");
}
inline QString practiceEnded(const QString& end)
{
    return QCoreApplication::translate("common", "practice, %1").arg(end);
}
inline QString lessonCannotBeRead(const QString& path)
{
    return QCoreApplication::translate("common", "%1: cannot be read").arg(path);
}
// What keeps the history from being opened or written.
inline QString noStoreError()
{
    return QCoreApplication::translate("common", "no error");
}
inline QString historyCannotBeOpened()
{
    return QCoreApplication::translate("common", "the history file cannot be opened or written here");
}
inline QString historyBusy()
{
    return QCoreApplication::translate("common", "another program kept the history busy");
}
inline QString historyDamaged()
{
    return QCoreApplication::translate("common", "the history file is damaged");
}
inline QString historyDamagedInUse()
{
    return QCoreApplication::translate("common",
                                       "the history file is damaged, and another program has it open");
}
inline QString diskFull()
{
    return QCoreApplication::translate("common", "the disk is full");
}
inline QString historyTooNew()
{
    return QCoreApplication::translate("common", "the history was written by a newer version of quizmaker");
}
inline QString historyFailed()
{
    return QCoreApplication::translate("common", "the history database failed");
}
// Why the speech library cannot speak.
inline QString noSpeechLibrary()
{
    return QCoreApplication::translate(
        "common", "the speech library libespeak-ng is not installed (Debian package libespeak-ng1)");
}
inline QString speechLibraryLacks(const QString& missing)
{
    return QCoreApplication::translate("common", "the speech library libespeak-ng lacks %1").arg(missing);
}
inline QString noVoiceData()
{
    return QCoreApplication::translate(
        "common", "the speech library found no voice data (Debian package espeak-ng-data)");
}

// The shared dialogs.
inline QString openSavedFile()
{
    return QCoreApplication::translate("common", "&Open");
}
inline QString showSavedFileInFolder()
{
    return QCoreApplication::translate("common", "Show in &Folder");
}
inline QString savedFileNotOpened(const QString& path)
{
    return QCoreApplication::translate("common",
                                       "Nothing on this computer could show %1. The file is saved there.")
        .arg(path);
}

} // namespace common::texts
