#pragma once

#include "common/programend.h"
#include "editor/lessoneditor.h"
#include "editor/soundslots.h"
#include "editor/spellingsuggestion.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QFileSystemWatcher;
class QGroupBox;
class QLabel;
class QPushButton;
class QShortcut;

namespace ui {
class ScaledArea;
} // namespace ui

namespace editor {

class LessonTable;
class SoundSlotRows;

// The editor's one window: eleven field boxes with their labels, the four record buttons in
// RecordButtons, Open File and Exit. It shows what the LessonEditor holds after every command.
class EditorWindow : public QWidget {
    Q_OBJECT
public:
    EditorWindow(lesson::FileOps& ops, common::Prompts& prompts, common::ProgramEnd end,
                 SlotServices sounds = systemSlotServices(), QWidget* parent = nullptr);

    const LessonEditor& editor() const { return m_editor; }

    // Start-up: the window maximised, with the Open dialog in front, or with the given lesson open
    // as if the dialog had chosen it.
    void start(const std::optional<QString>& lesson = std::nullopt);

    // The desktop session ends: the window closes as Exit closes it. Without leave to ask, no box
    // opens, so a file error goes untold and the lesson is saved as far as it can be. False when the
    // window stays open on a record that could not be saved.
    bool saveForSessionEnd(bool mayAsk);

protected:
    // However the window is closed, it does what Exit does: the editor promises to keep every record
    // when the author leaves it.
    void closeEvent(QCloseEvent* event) override;
    // Keeps Ctrl+Z and Ctrl+Shift+Z from the boxes, for the lesson's undo and redo.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The prompts the editor asks through: the program's own, or while `silent` none at all, every
    // box then taken as dismissed (Cancel, No, or OK where that is the only button).
    class SessionPrompts final : public common::Prompts {
    public:
        explicit SessionPrompts(common::Prompts& shown) : m_shown(shown) {}
        common::Answer message(const QString& text, const QString& title, common::Buttons buttons,
                               common::Icon icon) override;
        QString input(const QString& prompt, const QString& title, const QString& initial) override;
        std::optional<QString> openFile(const common::OpenFileRequest& request) override;

        bool silent = false;
        int asking = 0;                    // boxes open now, one inside another
        std::function<void()> afterAsking; // once the last of them is answered

    private:
        // What a box answered, with the boxes open counted while it waits.
        template <typename Ask> auto counted(Ask ask);

        common::Prompts& m_shown;
    };

    void openChosen();
    void exitChosen();
    void addChosen();
    void deleteChosen();
    void previousChosen();
    void nextChosen();
    void setTotalChosen();
    // Suggest (Alt+G): wrong spellings of the correct answer in the three wrong answers.
    void suggestChosen();
    // Switches between the record view and the table view.
    void switchView();
    // In the table view, the record shown follows the current row, so that Insert and Move act on it.
    void showTableRow();
    // In the table view, puts the cursor in the Question cell of the record shown.
    void focusTableRow();
    // The table wrote cells: the status line and buttons follow the lesson as it is now.
    void tableWritten();
    // F1: the editor's keys.
    void showKeysHelp();
    void undoChosen();
    void redoChosen();
    void insertChosen();
    void moveChosen(int by);
    void boxEdited(int index);
    // The lesson's file or folder changed on the disk: the editor is told, or once the box open
    // now is answered, since it waits in the middle of a command.
    void lessonChangedOnDisk();
    // Watches the open lesson's file and its folder. `again` sets the watch anew on the same name:
    // after a rename it would stay with the file that was there.
    void watchLesson(bool again = false);

    void createFieldBoxes();
    void createButtons();
    void createStatusLine();
    void createTable();
    void follow(Outcome outcome);
    void showEditor();
    QString boxText(int index) const;
    void setBoxText(int index, const QString& text);
    // Marks in every box what will not be stored as shown; the first such box says so on the status
    // line, which otherwise says what the header rules change, or else the status of the lesson as
    // it would be stored now.
    void showUnstoredText();
    // The status of the lesson, naming the first box shown whose text holds a line break.
    QString withLineBreakNamed(const QString& status) const;
    // Shift+Return makes a line break only in the boxes whose texts the runner shows on several lines.
    void allowLineBreaks();
    // The Set Total button, which says when the lesson holds more questions than the total names.
    void showSetTotal(qint64 total);

    SessionPrompts m_prompts; // before m_editor, which asks through it
    LessonEditor m_editor;
    common::ProgramEnd m_end;
    std::array<QLabel*, kFieldBoxCount> m_labels{};
    std::array<QWidget*, kFieldBoxCount> m_boxes{};
    QGroupBox* m_frame = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_setTotal = nullptr; // shown while the header's total differs from the questions
    QPushButton* m_tableButton = nullptr;
    LessonTable* m_table = nullptr;
    std::vector<QShortcut*> m_pageKeys; // Page Up and Page Down, off while the table is shown
    QPushButton* m_undo = nullptr;
    QPushButton* m_redo = nullptr;
    QPushButton* m_insert = nullptr;
    QPushButton* m_moveUp = nullptr;
    QPushButton* m_moveDown = nullptr;
    SpellingSuggestion m_suggestion{QString::fromLatin1(lessontool::kHunspellFolder), QLocale()};
    SoundSlotRows* m_soundSlots = nullptr; // Speak, Record and Play under a question's texts
    QFileSystemWatcher* m_watcher = nullptr;
    QString m_watched;         // the lesson whose file and folder are watched
    bool m_changeSeen = false; // by the watcher while a box was open
    ui::ScaledArea* m_area = nullptr;
};

} // namespace editor
