#include "editor/ui/soundslotrows.h"

#include "common/ui/fittedbutton.h"
#include "common/ui/geometry.h"
#include "editor/texts.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace editor {
namespace {

// Each row stands in the room under its text where the slot's box would be.
constexpr std::array<int, kSoundSlotCount> kRowTops = {1200, 2520, 3840, 5160, 6480};
constexpr int kRowHeight = 375;
// Often enough for the level to follow the voice.
constexpr int kRecordTick = 50;

} // namespace

VoiceChooser::VoiceChooser(SlotSpeech& speech, QWidget* parent) : QComboBox(parent), m_speech(speech) {}

QString VoiceChooser::voice()
{
    list();
    return currentData().toString();
}

void VoiceChooser::showPopup()
{
    list();
    QComboBox::showPopup();
}

void VoiceChooser::focusInEvent(QFocusEvent* event)
{
    list();
    QComboBox::focusInEvent(event);
}

void VoiceChooser::list()
{
    if (std::exchange(m_listed, true))
        return;
    const auto voices = m_speech.voices();
    if (!voices)
        return;
    for (const speech::Voice& voice : *voices)
        addItem(QString(voice.name).replace(QLatin1Char('_'), QLatin1Char(' ')), voice.identifier);
    setCurrentIndex(startingVoice(*voices));
}

SoundSlotRows::SoundSlotRows(LessonEditor& editor, lesson::FileOps& files, SlotServices services,
                             QWidget& window)
    : QObject(&window), m_editor(editor), m_files(files), m_services(std::move(services))
{
    for (int slot = 0; slot < kSoundSlotCount; ++slot) {
        Row& row = m_rows[size_t(slot)];
        const int top = kRowTops[size_t(slot)];
        const auto button = [&](const char* name, const QString& caption, const QString& spoken, int left) {
            auto* b = new ui::FittedButton(caption, &window);
            b->setObjectName(QString::fromLatin1(name) + QString::number(slot));
            b->setAccessibleName(spoken);
            b->setToolTip(spoken);
            b->setGeometry(ui::twipsRect(left, top, 1035, kRowHeight));
            return b;
        };
        row.speak = button("SpeakSound", texts::speakButton(), texts::speakButtonName(slot), 1080);
        row.record = button("RecordSound", texts::recordButton(), texts::recordButtonName(slot), 2160);
        row.play = button("PlaySound", texts::playButton(), texts::playButtonName(slot), 3240);
        connect(row.speak, &QPushButton::clicked, this, [this, slot] { speakChosen(slot); });
        connect(row.record, &QPushButton::clicked, this, [this, slot] { recordChosen(slot); });
        connect(row.play, &QPushButton::clicked, this, [this, slot] { playChosen(slot); });

        row.name = new QLabel(&window);
        row.name->setObjectName(QStringLiteral("SoundName%1").arg(slot));
        row.name->setAccessibleDescription(texts::soundNameLabel());
        row.name->setTextFormat(Qt::PlainText);
        row.name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        row.name->setGeometry(ui::twipsRect(4380, top, 2100, kRowHeight));

        row.level = new QProgressBar(&window);
        row.level->setObjectName(QStringLiteral("SoundLevel%1").arg(slot));
        row.level->setAccessibleName(texts::recordingLevel());
        row.level->setRange(0, 100);
        row.level->setTextVisible(false);
        row.level->setGeometry(ui::twipsRect(6540, top + 60, 1455, kRowHeight - 120));
        row.level->hide();
    }
    m_voice = new VoiceChooser(*m_services.speech, &window);
    m_voice->setObjectName(QStringLiteral("SpeechVoice"));
    m_voice->setAccessibleName(texts::voiceChooserName());
    m_voice->setPlaceholderText(texts::voicePlaceholder());
    m_voice->setToolTip(texts::voiceChooserName());
    m_voice->setGeometry(ui::twipsRect(8040, 6600, 1515, kRowHeight));

    m_recordTimer = new QTimer(this);
    m_recordTimer->setInterval(kRecordTick);
    connect(m_recordTimer, &QTimer::timeout, this, &SoundSlotRows::recordingTicked);
}

SoundSlotRows::~SoundSlotRows() = default;

void SoundSlotRows::followInTabOrder(const std::array<QWidget*, kFieldBoxCount>& boxes)
{
    for (int slot = 0; slot < kSoundSlotCount; ++slot) {
        const Row& row = m_rows[size_t(slot)];
        QWidget::setTabOrder(boxes[size_t(textBoxOf(slot))], row.speak);
        QWidget::setTabOrder(row.speak, row.record);
        QWidget::setTabOrder(row.record, row.play);
    }
    QWidget::setTabOrder(m_rows.back().play, m_voice);
}

bool SoundSlotRows::questionShown() const
{
    return m_editor.state().LessonHandle && m_editor.state().RecordNumber > 1;
}

void SoundSlotRows::showEditor(bool tableShown)
{
    if (busy() && m_editor.state().RecordNumber != m_recordingRecord) {
        m_startCancelled = true;
        stopRecording();
    }
    const bool shown = questionShown() && !tableShown;
    for (int slot = 0; slot < kSoundSlotCount; ++slot) {
        const Row& row = m_rows[size_t(slot)];
        const QString name = m_editor.boxText(soundBoxOf(slot));
        const bool recordingHere = busy() && !m_startCancelled && m_recordingSlot == slot;
        for (QWidget* control : {static_cast<QWidget*>(row.speak), static_cast<QWidget*>(row.record),
                                 static_cast<QWidget*>(row.play), static_cast<QWidget*>(row.name)})
            control->setVisible(shown);
        row.level->setVisible(shown && recordingHere && m_recording);
        row.speak->setEnabled(!busy());
        row.record->setEnabled(!busy() || recordingHere);
        row.record->setText(recordingHere ? texts::stopButton() : texts::recordButton());
        row.play->setEnabled(!busy() && !name.isEmpty());
        row.name->setText(name.isEmpty() ? texts::noSoundFile() : name);
        row.name->setAccessibleName(row.name->text());
    }
    m_voice->setVisible(shown);
}

SlotPlace SoundSlotRows::placeOf(int slot) const
{
    const EditorState& state = m_editor.state();
    return {state.LessonPath, int(state.RecordNumber - 1), slot, m_editor.boxText(soundBoxOf(slot))};
}

void SoundSlotRows::speakChosen(int slot)
{
    if (!questionShown() || busy())
        return;
    const SlotOutcome outcome = speakIntoSlot(m_files, *m_services.speech, m_voice->voice(), placeOf(slot),
                                              m_editor.boxText(textBoxOf(slot)));
    if (!outcome.name) {
        emit changed(outcome.message);
        return;
    }
    m_editor.changeBox(soundBoxOf(slot), *outcome.name);
    // The author hears what was made, as Play plays it; a failure to play is told after the file.
    const QString played = playSlot(*m_services.playback, *outcome.name, m_editor.state().WorkingFolder);
    emit changed(played.isEmpty() ? outcome.message : outcome.message + QStringLiteral(" ") + played);
}

void SoundSlotRows::recordChosen(int slot)
{
    if (m_starting) {
        // Stop before the server answered: what it gives is let go.
        if (slot == m_recordingSlot && !m_startCancelled) {
            m_startCancelled = true;
            emit changed(QString());
        }
        return;
    }
    if (m_recording) {
        if (slot == m_recordingSlot)
            finishRecording();
        return;
    }
    if (!questionShown())
        return;
    m_starting = std::make_unique<StartingRecording>(m_services.capture, SlotRecording::kRate);
    m_startCancelled = false;
    m_recordingSlot = slot;
    m_recordingRecord = m_editor.state().RecordNumber;
    m_recordTimer->start();
    emit changed(QString());
}

void SoundSlotRows::takeStartAnswer()
{
    std::optional<sound::CaptureBackend::StartResult> answer = m_starting->answer();
    if (!answer)
        return;
    m_starting.reset();
    if (m_startCancelled) {
        m_recordTimer->stop();
        emit changed(QString());
        return;
    }
    if (!*answer) {
        m_recordTimer->stop();
        emit changed(recordingError(answer->error()));
        return;
    }
    m_recording = std::make_unique<SlotRecording>(std::move(**answer), m_services.elapsed);
    m_rows[size_t(m_recordingSlot)].level->setValue(0);
    emit changed(texts::recordingNow());
}

void SoundSlotRows::recordingTicked()
{
    if (m_starting)
        return takeStartAnswer();
    if (!m_recording)
        return;
    switch (m_recording->step()) {
    case SlotRecording::Step::Going:
        m_rows[size_t(m_recordingSlot)].level->setValue(int(m_recording->level() * 100 + 0.5));
        break;
    case SlotRecording::Step::Full:
        finishRecording();
        break;
    case SlotRecording::Step::Failed:
        dropRecording(texts::recordingFailed());
        break;
    }
}

void SoundSlotRows::finishRecording()
{
    // What came after the last tick belongs to the recording too.
    if (m_recording->step() == SlotRecording::Step::Failed)
        return dropRecording(texts::recordingFailed());
    const speech::Samples samples = m_recording->trimmed();
    const int slot = m_recordingSlot;
    stopRecording();
    const SlotOutcome outcome = saveIntoSlot(m_files, placeOf(slot), samples, SlotRecording::kRate);
    if (!outcome.name) {
        emit changed(outcome.message);
        return;
    }
    m_editor.changeBox(soundBoxOf(slot), *outcome.name);
    // The author hears what was made, as Play plays it; a failure to play is told after the file.
    const QString played = playSlot(*m_services.playback, *outcome.name, m_editor.state().WorkingFolder);
    emit changed(played.isEmpty() ? outcome.message : outcome.message + QStringLiteral(" ") + played);
}

void SoundSlotRows::stopRecording()
{
    // A start still waiting for the server goes on until it answers, and its answer is let go then.
    if (!m_starting)
        m_recordTimer->stop();
    m_recording.reset();
}

void SoundSlotRows::dropRecording(const QString& message)
{
    stopRecording();
    emit changed(message);
}

void SoundSlotRows::playChosen(int slot)
{
    if (!questionShown() || busy())
        return;
    emit changed(
        playSlot(*m_services.playback, m_editor.boxText(soundBoxOf(slot)), m_editor.state().WorkingFolder));
}

} // namespace editor
