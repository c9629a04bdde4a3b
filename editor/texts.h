#pragma once

#include "common/prompts.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// Every text the editor shows, in one place.
namespace editor::texts {

inline QString programTitle()
{
    //: The program's name; keep it.
    return QCoreApplication::translate("editor", "Quillmark");
}
inline QString programDescription()
{
    return QCoreApplication::translate("editor", "Writes multiple-choice lessons for quizrunner.");
}
inline QString startCaption()
{
    return QCoreApplication::translate("editor", "Record Editor");
}

// A number as the editor writes it into its texts: a blank stands where a minus sign would.
inline QString signedNumber(long long n)
{
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

inline QString recordCaption(const QString& path, long long recordNumber, long long records)
{
    return QCoreApplication::translate("editor", "%1: Record %2 of %3")
        .arg(path, signedNumber(recordNumber), signedNumber(records));
}

inline QString openDialogTitle()
{
    return QCoreApplication::translate("editor", "Open File");
}
inline QString openDialogFileName()
{
    return QStringLiteral("*.txt");
}
// "*.*" is how the descriptions have always put it; on Linux only "*" lists names without a dot.
inline QList<common::NameFilter> openDialogFilters()
{
    return {{QCoreApplication::translate("editor", "Text File  (*.txt)"), QStringLiteral("*.txt")},
            {QCoreApplication::translate("editor", " All Files (*.*)"), QStringLiteral("*")}};
}

inline QString createFileTitle()
{
    return QCoreApplication::translate("editor", "Create File?");
}
inline QString createFileQuestion(const QString& path)
{
    return QCoreApplication::translate("editor", "The file %1 does not exist. Do you want to create it?")
        .arg(path);
}

inline QString keysHelpTitle()
{
    return QCoreApplication::translate("editor", "Keys");
}
inline QString keysHelp()
{
    return QCoreApplication::translate("editor", "Alt+A  Add a record after the last\n"
                                                 "Alt+D  Delete the record shown\n"
                                                 "Alt+P, Page Up  Previous record\n"
                                                 "Alt+N, Page Down  Next record\n"
                                                 "Alt+I  Insert a question after the one shown\n"
                                                 "Alt+U, Alt+W  Move the question up, down\n"
                                                 "Alt+T  Table view, and back (Alt+R)\n"
                                                 "Ctrl+Z, Ctrl+Shift+Z  Undo, redo\n"
                                                 "Ctrl+V in the table  Paste rows from a spreadsheet\n"
                                                 "Alt+O  Open File\n"
                                                 "Alt+X  Exit\n"
                                                 "F1  These keys");
}

inline QString fileErrorTitle()
{
    return QCoreApplication::translate("editor", "File Error");
}
inline QString cannotOpen(const QString& description)
{
    return QCoreApplication::translate("editor", "Can't open that file!  %1").arg(description);
}
inline QString notALessonFile()
{
    return QCoreApplication::translate("editor", "That file is not a lesson file.");
}
// A lesson ends in a part record only when its editor was stopped while writing; any other file
// that does is not a lesson, and cutting it would lose what it holds.
inline QString partRecordTitle()
{
    return QCoreApplication::translate("editor", "Not a Whole Number of Records");
}
inline QString partRecordQuestion(const QString& path, long long bytes)
{
    return QCoreApplication::translate(
               "editor", "The last %1 bytes of %2 are not a whole record. A lesson ends so when the "
                         "editor was stopped while saving; any other file is not a lesson.\n\n"
                         "Cut those %1 bytes and edit the lesson? No leaves the file as it is.")
        .arg(bytes)
        .arg(path);
}
inline QString emptyFileTitle()
{
    return QCoreApplication::translate("editor", "Empty File");
}
inline QString emptyFileQuestion(const QString& path)
{
    return QCoreApplication::translate("editor", "The file %1 is empty. Do you want to make it a new lesson?")
        .arg(path);
}

// Opening or creating a lesson where it cannot be written.
inline QString cannotWriteTitle()
{
    return QCoreApplication::translate("editor", "Lesson Cannot Be Written");
}
inline QString readOnlyFileSystem()
{
    return QCoreApplication::translate(
        "editor", "This lesson is on a read-only disk or file system, so it cannot be "
                  "changed there. Copy it to a folder you can write to, then open the copy.");
}
inline QString noPermissionToWrite()
{
    return QCoreApplication::translate("editor",
                                       "You have no permission to change this lesson file. Ask its owner, or "
                                       "copy it to a folder of your own and open the copy.");
}
inline QString noPermissionToCreate()
{
    return QCoreApplication::translate(
        "editor", "You have no permission to create files in this folder. Choose a folder "
                  "of your own for the new lesson.");
}

// The lesson's name no longer leads to the file the editor has open.
inline QString changedElsewhereTitle()
{
    return QCoreApplication::translate("editor", "Lesson Changed Elsewhere");
}
// `kept` is where the author's version would go.
inline QString changedElsewhere(const QString& kept)
{
    return QCoreApplication::translate(
               "editor", "Another program has changed or moved this lesson since you opened it.\n\n"
                         "Choose Yes to keep your version, with the change you are making, as a "
                         "new lesson beside it: %1. The editor then opens that one.\n\n"
                         "Choose No to open the lesson as the other program left it. Your change "
                         "to it here is then dropped.")
        .arg(kept);
}
inline QString changedElsewhereOnLeaving(const QString& kept)
{
    return QCoreApplication::translate(
               "editor", "Another program has changed or moved this lesson since you opened it.\n\n"
                         "Choose Yes to keep your version, with the change you are making, as a "
                         "new lesson beside it: %1.\n\n"
                         "Choose No to leave the lesson as the other program left it. Your "
                         "version of it is then dropped.")
        .arg(kept);
}
inline QString movedAway(const QString& path)
{
    return QCoreApplication::translate(
               "editor", "Another program has moved or removed this lesson since you opened it. "
                         "Your version, with the change you are making, is saved again under its "
                         "name: %1.")
        .arg(path);
}
// "words.txt" kept as "words (edited).txt", then "words (edited 2).txt" and on.
inline QString keptVersionName(const QString& baseName, const QString& suffix, int attempt)
{
    const QString name =
        attempt == 1
            ? QCoreApplication::translate("editor", "%1 (edited)").arg(baseName)
            : QCoreApplication::translate("editor", "%1 (edited %2)").arg(baseName, QString::number(attempt));
    return suffix.isEmpty() ? name : name + QLatin1Char('.') + suffix;
}

inline QString noRecordsBefore()
{
    return QCoreApplication::translate("editor", "There are no records less than 1.");
}
inline QString noRecordsAfter(long long records)
{
    return QCoreApplication::translate("editor", "There are no records greater than %1.")
        .arg(signedNumber(records));
}

inline QString deleteLastRecordTitle()
{
    return QCoreApplication::translate("editor", "About to delete file!");
}
inline QString deleteLastRecordWarning()
{
    return QCoreApplication::translate(
        "editor", "This is the last record in the file. Deleting it will delete the entire file. "
                  "Record Editor will also be closed. Choose OK to delete the file.");
}
// A change of many records is made as a new lesson in the old one's place, which would not be the
// same file to its other names or its owner.
inline QString cannotRewriteLesson(const QString& path)
{
    return QCoreApplication::translate(
               "editor",
               "This change rewrites the whole lesson %1, and a new file in its place would not keep "
               "its other names or its owner. The change was not made; the lesson is as it was.")
        .arg(path);
}

// The Speak, Record and Play buttons of the sound slots, and what they put on the status line.
inline QString speakButton()
{
    return QCoreApplication::translate("editor", "Speak");
}
inline QString recordButton()
{
    return QCoreApplication::translate("editor", "Record");
}
inline QString stopButton()
{
    return QCoreApplication::translate("editor", "Stop");
}
inline QString playButton()
{
    return QCoreApplication::translate("editor", "Play");
}
// What a screen reader calls each button: slot 0 is the question, 1 the correct answer, 2 to 4
// the wrong ones.
inline QString speakButtonName(int slot)
{
    switch (slot) {
    case 0:
        return QCoreApplication::translate("editor", "Speak the question into its sound file");
    case 1:
        return QCoreApplication::translate("editor", "Speak the correct answer into its sound file");
    default:
        return QCoreApplication::translate("editor", "Speak wrong answer %1 into its sound file")
            .arg(slot - 1);
    }
}
inline QString recordButtonName(int slot)
{
    switch (slot) {
    case 0:
        return QCoreApplication::translate("editor", "Record the question from the microphone");
    case 1:
        return QCoreApplication::translate("editor", "Record the correct answer from the microphone");
    default:
        return QCoreApplication::translate("editor", "Record wrong answer %1 from the microphone")
            .arg(slot - 1);
    }
}
inline QString playButtonName(int slot)
{
    switch (slot) {
    case 0:
        return QCoreApplication::translate("editor", "Play the question's sound file");
    case 1:
        return QCoreApplication::translate("editor", "Play the correct answer's sound file");
    default:
        return QCoreApplication::translate("editor", "Play the sound file of wrong answer %1").arg(slot - 1);
    }
}
inline QString soundNameLabel()
{
    return QCoreApplication::translate("editor", "Sound file of the text above");
}
inline QString noSoundFile()
{
    return QCoreApplication::translate("editor", "(no sound)");
}
inline QString recordingLevel()
{
    return QCoreApplication::translate("editor", "Recording level");
}
inline QString voicePlaceholder()
{
    return QCoreApplication::translate("editor", "Voice");
}
inline QString voiceChooserName()
{
    return QCoreApplication::translate("editor", "Voice that Speak speaks in");
}
inline QString nothingToSpeak()
{
    return QCoreApplication::translate("editor", "There is nothing to speak: the box holds no words.");
}
inline QString cannotSpeak(const QString& reason)
{
    return QCoreApplication::translate("editor", "The words cannot be spoken: %1.").arg(reason);
}
inline QString noSuchVoice(const QString& voice)
{
    return QCoreApplication::translate("editor", "there is no voice %1").arg(voice);
}
inline QString spokenInto(const QString& name)
{
    return QCoreApplication::translate("editor", "Spoken into %1.").arg(name);
}
inline QString recordedInto(const QString& name)
{
    return QCoreApplication::translate("editor", "Recorded into %1.").arg(name);
}
inline QString noFreeSoundName()
{
    return QCoreApplication::translate("editor",
                                       "The lesson's sound folder has no free name left for this sound.");
}
inline QString soundNotSaved(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("editor", "The sound cannot be saved as %1: %2").arg(path, reason);
}
inline QString nothingToPlay()
{
    return QCoreApplication::translate("editor", "This slot names no sound file to play.");
}
inline QString cannotPlay(const QString& name, const QString& reason)
{
    return QCoreApplication::translate("editor", "%1 cannot be played: %2.").arg(name, reason);
}
inline QString noSoundServer()
{
    return QCoreApplication::translate("editor",
                                       "There is no sound server: nothing can be played or recorded.");
}
inline QString recordingNow()
{
    return QCoreApplication::translate(
        "editor", "Recording: press Stop when done; it stops by itself after 15 seconds.");
}
inline QString recordingSilent()
{
    return QCoreApplication::translate("editor", "The recording held only silence; nothing was saved.");
}
inline QString recordingFailed()
{
    return QCoreApplication::translate("editor",
                                       "The recording stopped: the sound server went away or refused it.");
}

} // namespace editor::texts
