#pragma once

#include "common/prompts.h"
#include "editor/editorstate.h"
#include "editor/filesystem.h"
#include "editor/recordlayout.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace editor {

enum class Outcome { Stay, EndProgram };

// The record editor without its window: the eleven field boxes as texts, the commands of the
// window's buttons, and what the window must show. A command asks its questions through Prompts and
// returns what the window must do next.
class LessonEditor {
public:
    LessonEditor(FileSystem& files, common::Prompts& prompts);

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

    const EditorState& state() const { return m_state; }
    const QString& boxText(int box) const { return m_boxes[size_t(box)]; }
    const RecordLayout& layout() const { return m_layout; }
    bool recordButtonsEnabled() const { return m_recordButtonsEnabled; }
    // True once after each record shown: the window then puts the focus on the first box.
    bool takeFocusRequest();

private:
    // Only a real change of a box's text sets Dirty.
    void setBox(int box, const QString& text);
    int ShowRecord();
    void ReadFieldBoxes();
    void checkSoundFile(int slot, int box);
    int StoreRecord();
    int InitRecords();
    void CompactFile();
    void ApplyRecordLayout();
    // Shows the record RecordNumber now names; when it cannot be read, the record shown stays.
    void showRecordInsteadOf(qint64 shownNumber);
    bool succeeded(const std::function<int()>& action);
    void closeLesson();
    common::OpenFileRequest openDialogRequest() const;

    FileSystem& m_files;
    common::Prompts& m_prompts;
    EditorState m_state;
    std::array<QString, kFieldBoxCount> m_boxes;
    RecordLayout m_layout;
    bool m_recordButtonsEnabled = false;
    bool m_focusRequested = false;
    QString m_dialogFileName;
};

} // namespace editor
