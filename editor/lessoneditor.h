#pragma once

#include "common/fileops.h"
#include "common/lessoncheck.h"
#include "common/prompts.h"
#include "editor/editorstate.h"
#include "editor/headerrules.h"
#include "editor/keptversion.h"
#include "editor/recordhistory.h"
#include "editor/recordlayout.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace editor {

enum class Outcome { Stay, EndProgram };

// The record editor without its window: the eleven field boxes as texts, the commands of the
// window's buttons, and what the window must show. A command asks its questions through Prompts and
// returns what the window must do next.
class LessonEditor {
public:
    // Lessons are read and written through ops.
    LessonEditor(lesson::FileOps& ops, common::Prompts& prompts);

    // Saves and compacts the lesson that is open, then opens or creates the one the author chooses.
    // A given lesson stands for the first choice in the Open dialog.
    Outcome openFile(std::optional<QString> given = std::nullopt);
    // Saves when a box changed, compacts and closes the lesson. False when the record shown could not
    // be saved: the author stays on it.
    bool exitEditor();
    void previousRecord();
    void nextRecord();
    void addRecord();
    Outcome deleteRecord();
    // The author changed a box.
    void changeBox(int box, const QString& text);
    // Takes back the last change to the lesson, or makes the last one taken back again; the record
    // shown is saved first. Nothing is offered for a lesson opened again.
    void undo();
    void redo();
    bool canUndo() const { return m_history.canUndo(); }
    bool canRedo() const { return m_history.canRedo(); }
    const RecordHistory& history() const { return m_history; }
    // Moves the question shown one place up (-1) or down (+1); the two records take each other's
    // places and numbers.
    void moveQuestion(int by);
    // Record n as the editor last left the file: 0, an errno value or kPastEndOfFile.
    int readRecord(qint64 n, lesson::LessonRecord& into) const;
    // Writes the records from `first` on, appending those past the end, as one change that can be
    // undone; the record shown is saved first, and record `first` is shown after it, and after its
    // undo and redo. False when nothing changed.
    bool changeRecords(qint64 first, const std::vector<lesson::LessonRecord>& records);
    // Sets a slot of the header, with the header rules, as one change that can be undone.
    bool changeHeader(int slot, const QString& text);
    // Saves the record shown and shows record n.
    void showRecord(qint64 n);
    // A blank question after the record shown; the later ones move down a place, their numbers
    // following their places.
    void insertQuestion();

    // The lesson as it would be stored now, with the record shown as its boxes hold it.
    lesson::CheckedLesson checkAsStored() const;
    // What the header rules change of the header shown, or changed at its last save.
    QStringList ruleChanges() const;
    // The lesson's file or its folder changed on the disk. A change that another program made is told
    // at once: the author keeps their version beside it or takes the lesson as it now is. True when
    // the author was told, and another lesson may be open.
    bool changedOnDisk();

    // The most questions a header's total names: its slot holds two characters.
    static constexpr qint64 kMostTotal = 99;
    // The number of question records, or kMostTotal when there are more, when the header's total
    // differs from it.
    std::optional<qint64> totalToSet() const;
    // Sets the header's total to totalToSet().
    void setTotalToQuestions();

    const EditorState& state() const { return m_state; }
    const QString& boxText(int box) const { return m_boxes[size_t(box)]; }
    const RecordLayout& layout() const { return m_layout; }
    bool recordButtonsEnabled() const { return m_recordButtonsEnabled; }
    // True once after each record shown: the window then puts the focus on the first box.
    bool takeFocusRequest();

private:
    // What the author does with the lesson after a command that found it changed elsewhere.
    enum class Then { Reopen, Leave };
    // How a change to the lesson went.
    enum class Change { Made, Failed, ChangedElsewhere };

    // Only a real change of a box's text sets Dirty.
    void setBox(int box, const QString& text);
    int ShowRecord();
    void gatherRecordFromBoxes();
    void checkSoundFile(int slot, int box);
    // False when the record shown could not be saved, or the lesson was changed elsewhere and
    // reopened: the command goes no further. Add appends a blank record after it.
    enum class Appending { No, Blank };
    bool StoreRecord(Then then, Appending appending = Appending::No);
    // The record shown as leaving it would store it.
    struct Stored {
        lesson::LessonRecord record;
        HeaderRules rules;
        bool changed; // leaving it writes it
    };
    Stored storedFromBoxes() const;
    // Whether the file just opened is taken for a lesson: one that holds what no lesson holds is
    // refused, an empty one that existed and one that ends in a part record only with the author's
    // yes, the part then cut. existed: the file was there before the open.
    bool takenAsLesson(bool existed);
    int InitRecords();
    Change CompactFile(Then then);
    // Runs a change to the lesson, with the file-error boxes. When the lesson's name no longer leads
    // to the open file, or another program wrote the file, the change is not made: the author keeps
    // their version or drops it.
    Change changed(const AuthorsVersion& version, Then then, const std::function<int()>& change);
    // 0 while the lesson's name leads to the file that is open and it holds what the editor left
    // there; kNotAtItsName or an errno value.
    int atItsName();
    // After a change that found the lesson where the editor left it: the file's stamp and image
    // follow what the change wrote. `before` is the stamp the file had before the change.
    void keepImageInStep(const AuthorsVersion& version, bool made,
                         const std::optional<lesson::FileStamp>& before);
    void keepNothingLost(const AuthorsVersion& version, Then then);
    // Opens the lesson at path in place of the one open, on the record shown where it has one, with
    // the undo history given.
    void reopen(const QString& path, RecordHistory history);
    void ApplyRecordLayout();
    // Shows the record RecordNumber now names; when it cannot be read, the record shown stays.
    void showRecordInsteadOf(qint64 shownNumber);
    bool succeeded(const std::function<int()>& action);
    void closeLesson();
    // Writes one side of a change through the file-error boxes, and shows its record.
    bool apply(const RecordChange::Side& side);
    // Record n, or records first to last, as the editor last left them: another program may have
    // written the file since. The file is read only for what the image lacks.
    int readAsLeft(qint64 n, lesson::LessonRecord& into) const;
    std::optional<std::vector<std::pair<qint64, lesson::LessonRecord>>> readRecords(qint64 first,
                                                                                    qint64 last);
    common::OpenFileRequest openDialogRequest() const;

    lesson::FileOps& m_ops;
    common::Prompts& m_prompts;
    EditorState m_state;
    std::array<QString, kFieldBoxCount> m_boxes;
    RecordLayout m_layout;
    bool m_recordButtonsEnabled = false;
    bool m_focusRequested = false;
    QString m_dialogFileName;
    QStringList m_savedRuleChanges;
    RecordHistory m_history;
    LessonImage m_image;  // the open lesson as the editor last left it
    bool m_typed = false; // the author changed a box of the record shown
};

} // namespace editor
