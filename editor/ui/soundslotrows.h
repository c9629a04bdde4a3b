#pragma once

#include "editor/lessoneditor.h"
#include "editor/slotfile.h"
#include "editor/soundslots.h"

#include <QComboBox>
#include <QObject>

#include <array>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace editor {

// The voice Speak speaks in, chosen once and kept for the session. The voices are listed when the
// author first opens the list or moves into it, so that the synthesiser is not loaded at start-up.
class VoiceChooser : public QComboBox {
    Q_OBJECT
public:
    VoiceChooser(SlotSpeech& speech, QWidget* parent);
    // The identifier of the voice chosen; the voices are listed first if they were not yet.
    QString voice();
    void showPopup() override;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void list();

    SlotSpeech& m_speech;
    bool m_listed = false;
};

// A row under each of a question's five texts: Speak, Record (Stop while recording) and Play, the
// name of the slot's sound file and the level while recording; and the voice chooser. Shown on
// question records only. The slot's box takes the new name as if the author had typed it, so the
// record is saved with it as with any edit.
class SoundSlotRows : public QObject {
    Q_OBJECT
public:
    SoundSlotRows(LessonEditor& editor, lesson::FileOps& files, SlotServices services, QWidget& window);
    ~SoundSlotRows() override;

    // Shows what the editor holds; rows only on a question record and not under the table. A
    // recording of a record no longer shown is dropped unsaved.
    void showEditor(bool tableShown);
    // Each row follows its text box when the author moves on with Tab.
    void followInTabOrder(const std::array<QWidget*, kFieldBoxCount>& boxes);

signals:
    // A slot's box changed, or there is news for the status line (empty: none).
    void changed(const QString& message);

private:
    struct Row {
        QPushButton* speak = nullptr;
        QPushButton* record = nullptr;
        QPushButton* play = nullptr;
        QLabel* name = nullptr;
        QProgressBar* level = nullptr;
    };

    void speakChosen(int slot);
    void recordChosen(int slot);
    void playChosen(int slot);
    void recordingTicked();
    // Starts the recording once the server has answered the start.
    void takeStartAnswer();
    void finishRecording();
    void stopRecording();
    void dropRecording(const QString& message);
    SlotPlace placeOf(int slot) const;
    bool questionShown() const;
    // A recording is going on or being started: the other buttons wait.
    bool busy() const { return m_recording || m_starting; }

    LessonEditor& m_editor;
    lesson::FileOps& m_files;
    SlotServices m_services;
    std::array<Row, kSoundSlotCount> m_rows;
    VoiceChooser* m_voice = nullptr;
    QTimer* m_recordTimer = nullptr;
    std::unique_ptr<StartingRecording> m_starting;
    bool m_startCancelled = false; // Stop or another record came before the server's answer
    std::unique_ptr<SlotRecording> m_recording;
    int m_recordingSlot = -1;
    qint64 m_recordingRecord = 0;
};

} // namespace editor
