#include "common/lessonfile.h"
#include "editor/slotfile.h"
#include "editor/texts.h"
#include "sound/wavfile.h"
#include "tests/editor/editorwindowtest.h"
#include "tests/editor/fakespeech.h"
#include "tests/record/fakecapture.h"
#include "tests/sound/fakeaudiobackend.h"
#include "tests/support/rownames.h"
#include "tests/support/scaledlayout.h"
#include "tests/support/tones.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <cerrno>
#include <cmath>
#include <ostream>
#include <set>

using namespace lesson;
using namespace std::chrono_literals;

namespace {

// The samples of a WAV file as the runner's sound layer decodes them; nothing when it cannot.
std::vector<std::int16_t> decoded(const QString& path)
{
    auto file = sound::WavFile::open(path);
    if (!file)
        return {};
    std::vector<float> samples(size_t(file->info().frames) * size_t(file->info().channels));
    const long long frames = file->read(samples.data(), file->info().frames);
    std::vector<std::int16_t> whole;
    for (long long i = 0; i < frames; ++i)
        whole.push_back(std::int16_t(std::lround(samples[size_t(i)] * 32767)));
    return whole;
}

// The editor with every sound service scripted, on the first question of the colour lesson.
class SoundSlotsWindow : public EditorWindowTest {
protected:
    SoundSlotsWindow()
    {
        window = std::make_unique<editor::EditorWindow>(
            ops, prompts, [this] { ++ends; },
            editor::SlotServices{playback, capture, speech, [this] { return now; }});
    }
    void SetUp() override
    {
        startWith(lesson.path());
        click("NextRecord");
    }

    QPushButton* button(const char* name, int slot) const
    {
        return window->findChild<QPushButton*>(QString::fromLatin1(name) + QString::number(slot));
    }
    QString status() const { return window->findChild<QLabel*>(QStringLiteral("StatusLine"))->text(); }
    QString inLesson(const QString& file) const { return lesson.folder() + QLatin1Char('/') + file; }
    // Clicks Record and waits until the server's answer has reached the window.
    void startRecording(int slot)
    {
        const QString before = status();
        button("RecordSound", slot)->click();
        waitUntil([&] { return status() != before; });
    }
    // Runs the recording's timer until a step has found the scripted samples used up, or no
    // recording started. The deadline is for a recording that never steps, not a measure.
    void recordAllChunks()
    {
        const int before = capture->takenPastTheEnd;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return capture->takenPastTheEnd > before || capture->started == 0; }, kPatience));
    }
    template <typename Condition> void waitUntil(Condition condition)
    {
        EXPECT_TRUE(QTest::qWaitFor(condition, kPatience));
    }
    static constexpr int kPatience = 60000;

    std::shared_ptr<FakeAudioBackend> playback = std::make_shared<FakeAudioBackend>();
    std::shared_ptr<FakeCaptureBackend> capture = std::make_shared<FakeCaptureBackend>();
    std::shared_ptr<FakeSpeech> speech = std::make_shared<FakeSpeech>();
    std::chrono::milliseconds now{0};
    support::TempLesson lesson = colourLesson("Pick one", "Click").write();
};

struct SlotCase {
    const char* name;
    int slot;
    const char* text;
    const char* slotName;
    const char* file;
};

void PrintTo(const SlotCase& c, std::ostream* out)
{
    *out << c.name;
}

class SpeakSlot : public SoundSlotsWindow, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(SpeakSlot, SpeaksItsTextIntoAFileTheSlotNamesAndTheRecordKeeps)
{
    const SlotCase& c = GetParam();
    const QString name = QString::fromLatin1(c.slotName);
    const int soundBox = c.slot * 2 + 1;
    button("SpeakSound", c.slot)->click();

    ASSERT_EQ(speech->spoken.size(), 1u);
    EXPECT_EQ(speech->spoken[0].first, QString::fromLatin1(c.text));
    EXPECT_EQ(box(soundBox), name);
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("SoundName%1").arg(c.slot))->text(), name);
    EXPECT_EQ(status(), editor::texts::spokenInto(name));
    EXPECT_EQ(playback->opened, std::vector<QString>{QFileInfo(QString::fromLatin1(c.file)).fileName()})
        << "what was made is played";
    EXPECT_NEAR(
        support::zeroCrossingFrequency(decoded(inLesson(QString::fromLatin1(c.file))), FakeSpeech::kRate),
        FakeSpeech::kHertz, 3);

    click("PreviousRecord");
    EXPECT_EQ(recordOf(lesson.contents(), 2).text(soundBox + 1), name);
    click("NextRecord");
    EXPECT_EQ(box(soundBox), name) << "a file of sound keeps its name in the slot";
}

INSTANTIATE_TEST_SUITE_P(
    Editor, SpeakSlot,
    ::testing::Values(SlotCase{"Question", 0, "Sky", "LESSON\\01.WAV", "lesson/01.wav"},
                      SlotCase{"CorrectAnswer", 1, "blue", "LESSON\\01A.WAV", "lesson/01a.wav"},
                      SlotCase{"WrongAnswer1", 2, "red", "LESSON\\01B.WAV", "lesson/01b.wav"},
                      SlotCase{"WrongAnswer2", 3, "green", "LESSON\\01C.WAV", "lesson/01c.wav"},
                      SlotCase{"WrongAnswer3", 4, "grey", "LESSON\\01D.WAV", "lesson/01d.wav"}),
    support::RowName());

using SoundSlots = SoundSlotsWindow;

TEST_F(SoundSlots, SpeakingAgainReplacesTheSlotsOwnFile)
{
    button("SpeakSound", 0)->click();
    type(0, QStringLiteral("Sea"));
    button("SpeakSound", 0)->click();
    EXPECT_EQ(box(1), QStringLiteral("LESSON\\01.WAV"));
    EXPECT_EQ(QDir(inLesson(QStringLiteral("lesson"))).entryList(QDir::Files), QStringList{"01.wav"});
    EXPECT_EQ(speech->spoken.back().first, QStringLiteral("Sea"));
}

TEST_F(SoundSlots, SpeaksWhatTheRecordKeepsOfTheText)
{
    type(0, QStringLiteral("Twenty-five characters!!"));
    button("SpeakSound", 0)->click();
    EXPECT_EQ(speech->spoken.back().first, QStringLiteral("Twenty-five characte"));
    type(2, QStringLiteral("two\nlines"));
    button("SpeakSound", 1)->click();
    EXPECT_EQ(speech->spoken.back().first, QStringLiteral("two\r\nlines"));
}

TEST_F(SoundSlots, TheVoiceIsListedWhenFirstNeededAndKeptForTheSession)
{
    EXPECT_EQ(speech->listed, 0) << "the synthesiser is not loaded at start-up";
    auto* voices = window->findChild<QComboBox*>(QStringLiteral("SpeechVoice"));
    voices->showPopup();
    voices->hidePopup();
    EXPECT_EQ(voices->currentData().toString(), QStringLiteral("gmw/en"));
    voices->setCurrentIndex(voices->findData(QStringLiteral("gmw/de")));
    button("SpeakSound", 0)->click();
    click("NextRecord");
    button("SpeakSound", 1)->click();
    ASSERT_EQ(speech->spoken.size(), 2u);
    EXPECT_EQ(speech->spoken[0].second, QStringLiteral("gmw/de"));
    EXPECT_EQ(speech->spoken[1].second, QStringLiteral("gmw/de"));
    EXPECT_EQ(speech->listed, 1);
}

enum class SpeakFault { EmptyText, NoSynthesiser, FolderIsAFile };

struct SpeakFailure {
    const char* name;
    SpeakFault fault;
};

void PrintTo(const SpeakFailure& c, std::ostream* out)
{
    *out << c.name;
}

class SpeakRefused : public SoundSlotsWindow, public ::testing::WithParamInterface<SpeakFailure> {};

TEST_P(SpeakRefused, SaysWhyOnTheStatusLineAndLeavesTheSlot)
{
    QString expected;
    switch (GetParam().fault) {
    case SpeakFault::EmptyText:
        type(0, QStringLiteral("  "));
        expected = editor::texts::nothingToSpeak();
        break;
    case SpeakFault::NoSynthesiser:
        speech->missing = QStringLiteral("libespeak-ng.so.1 is not installed");
        expected = editor::texts::cannotSpeak(*speech->missing);
        break;
    case SpeakFault::FolderIsAFile:
        lesson.addFile(QStringLiteral("lesson"), "a file");
        expected =
            editor::texts::soundNotSaved(inLesson(QStringLiteral("lesson/01.wav")), errorText(ENOTDIR));
        break;
    }
    button("SpeakSound", 0)->click();
    EXPECT_EQ(status(), expected);
    EXPECT_EQ(box(1), QString());
    EXPECT_FALSE(button("PlaySound", 0)->isEnabled());
    click("PreviousRecord");
    EXPECT_EQ(recordOf(lesson.contents(), 2).text(QuestionSound), QString());
}

INSTANTIATE_TEST_SUITE_P(Editor, SpeakRefused,
                         ::testing::Values(SpeakFailure{"EmptyText", SpeakFault::EmptyText},
                                           SpeakFailure{"NoSynthesiser", SpeakFault::NoSynthesiser},
                                           SpeakFailure{"FolderIsAFile", SpeakFault::FolderIsAFile}),
                         support::RowName());

TEST_F(SoundSlots, PlayPlaysTheSlotsFileThroughTheSoundLayer)
{
    EXPECT_FALSE(button("PlaySound", 0)->isEnabled()) << "an empty slot has nothing to play";
    button("SpeakSound", 0)->click();
    playback->opened.clear(); // Speak played it as it made it
    const QString before = status();
    button("PlaySound", 0)->click();
    EXPECT_EQ(playback->opened, std::vector<QString>{QStringLiteral("01.wav")});
    EXPECT_NE(status(), before) << "played: the status line says how the lesson stands again";

    playback->openErrors[QStringLiteral("01.wav")] = sound::SoundError::NoSoundServer;
    button("PlaySound", 0)->click();
    EXPECT_EQ(status(), editor::texts::noSoundServer());
    playback->openErrors[QStringLiteral("01.wav")] = sound::SoundError::NotAWav;
    button("PlaySound", 0)->click();
    EXPECT_EQ(status(),
              editor::texts::cannotPlay(QStringLiteral("LESSON\\01.WAV"),
                                        sound::soundErrorText(errorNumber(sound::SoundError::NotAWav))));
}

TEST_F(SoundSlots, RecordThenStopSavesTheVoiceWithoutItsSilence)
{
    const int rate = editor::SlotRecording::kRate;
    capture->chunks = {sound::CapturedSamples(rate / 4, 0), support::sineSamples(440, rate, 0.5),
                       sound::CapturedSamples(rate / 4, 0)};
    QPushButton* record = button("RecordSound", 1);
    auto* level = window->findChild<QProgressBar*>(QStringLiteral("SoundLevel1"));
    startRecording(1);
    EXPECT_EQ(record->text(), editor::texts::stopButton());
    EXPECT_EQ(status(), editor::texts::recordingNow());
    EXPECT_TRUE(level->isVisible());
    EXPECT_FALSE(button("SpeakSound", 1)->isEnabled());
    EXPECT_FALSE(button("RecordSound", 0)->isEnabled());
    int loudest = 0;
    waitUntil([&] {
        loudest = std::max(loudest, level->value());
        return capture->takenPastTheEnd > 0;
    });
    EXPECT_EQ(loudest, 90) << "the level showed the tone at half of full scale, 6 dB under the top";

    record->click();
    EXPECT_EQ(record->text(), editor::texts::recordButton());
    EXPECT_FALSE(level->isVisible());
    EXPECT_EQ(box(3), QStringLiteral("LESSON\\01A.WAV"));
    EXPECT_EQ(status(), editor::texts::recordedInto(box(3)));
    const std::vector<std::int16_t> saved = decoded(inLesson(QStringLiteral("lesson/01a.wav")));
    EXPECT_NEAR(double(saved.size()) / rate, 0.5, 0.005);
    EXPECT_NEAR(support::zeroCrossingFrequency(saved, rate), 440, 440 * 0.01);
}

TEST_F(SoundSlots, RecordingStopsByItselfAtFifteenSeconds)
{
    const int rate = editor::SlotRecording::kRate;
    capture->chunks = {support::sineSamples(440, rate, 1)};
    startRecording(0);
    recordAllChunks();
    EXPECT_EQ(button("RecordSound", 0)->text(), editor::texts::stopButton());
    now += 15s;
    waitUntil([&] { return button("RecordSound", 0)->text() == editor::texts::recordButton(); });
    EXPECT_EQ(button("RecordSound", 0)->text(), editor::texts::recordButton());
    EXPECT_EQ(box(1), QStringLiteral("LESSON\\01.WAV"));
    EXPECT_NEAR(double(decoded(inLesson(QStringLiteral("lesson/01.wav"))).size()) / rate, 1, 0.005);
}

enum class RecordFault { NoServer, ServerGoesAway, OnlySilence, RecordLeft };

struct RecordFailure {
    const char* name;
    RecordFault fault;
};

void PrintTo(const RecordFailure& c, std::ostream* out)
{
    *out << c.name;
}

class RecordRefused : public SoundSlotsWindow, public ::testing::WithParamInterface<RecordFailure> {};

TEST_P(RecordRefused, SavesNothingAndSaysWhy)
{
    const int rate = editor::SlotRecording::kRate;
    QString expected;
    capture->chunks = {support::sineSamples(440, rate, 0.2)};
    switch (GetParam().fault) {
    case RecordFault::NoServer:
        capture->startError = sound::SoundError::NoSoundServer;
        expected = editor::texts::noSoundServer();
        break;
    case RecordFault::ServerGoesAway:
        capture->failWhenDone = true;
        expected = editor::texts::recordingFailed();
        break;
    case RecordFault::OnlySilence:
        capture->chunks = {sound::CapturedSamples(rate / 2, 40)};
        expected = editor::texts::recordingSilent();
        break;
    case RecordFault::RecordLeft:
        break;
    }
    startRecording(1);
    recordAllChunks();
    if (GetParam().fault == RecordFault::RecordLeft) {
        click("NextRecord");
        click("PreviousRecord");
        expected = status();
    }
    if (button("RecordSound", 1)->text() == editor::texts::stopButton())
        button("RecordSound", 1)->click();
    EXPECT_EQ(status(), expected);
    EXPECT_EQ(button("RecordSound", 1)->text(), editor::texts::recordButton());
    EXPECT_EQ(box(3), QString());
    EXPECT_FALSE(QFileInfo::exists(inLesson(QStringLiteral("lesson"))));
}

INSTANTIATE_TEST_SUITE_P(Editor, RecordRefused,
                         ::testing::Values(RecordFailure{"NoServer", RecordFault::NoServer},
                                           RecordFailure{"ServerGoesAway", RecordFault::ServerGoesAway},
                                           RecordFailure{"OnlySilence", RecordFault::OnlySilence},
                                           RecordFailure{"RecordLeft", RecordFault::RecordLeft}),
                         support::RowName());

TEST_F(SoundSlots, ASlowServerNeitherHoldsTheWindowNorRecordsAfterStop)
{
    std::promise<void> serverAnswers;
    capture->answerGate = serverAnswers.get_future().share();
    capture->chunks = {support::sineSamples(440, editor::SlotRecording::kRate, 0.5)};
    QPushButton* record = button("RecordSound", 1);
    const QString before = status();
    record->click();
    // Back from the click while the server has not answered: the window goes on.
    EXPECT_EQ(record->text(), editor::texts::stopButton());
    EXPECT_FALSE(button("SpeakSound", 1)->isEnabled());
    EXPECT_FALSE(button("RecordSound", 0)->isEnabled());
    QTest::qWait(200);
    EXPECT_EQ(status(), before);
    click("NextRecord");
    click("PreviousRecord");
    EXPECT_EQ(button("RecordSound", 1)->text(), editor::texts::recordButton())
        << "a record left while starting drops the start";

    // The answer that comes after it is let go: no recording, nothing saved.
    serverAnswers.set_value();
    waitUntil([&] { return button("SpeakSound", 1)->isEnabled(); });
    EXPECT_EQ(capture->started, 1);
    EXPECT_EQ(button("RecordSound", 1)->text(), editor::texts::recordButton());
    EXPECT_FALSE(QFileInfo::exists(inLesson(QStringLiteral("lesson"))));
}

TEST_F(SoundSlots, StopBeforeTheServerAnswersRecordsNothing)
{
    std::promise<void> serverAnswers;
    capture->answerGate = serverAnswers.get_future().share();
    capture->chunks = {support::sineSamples(440, editor::SlotRecording::kRate, 0.5)};
    QPushButton* record = button("RecordSound", 1);
    record->click();
    record->click();
    EXPECT_EQ(record->text(), editor::texts::recordButton());
    serverAnswers.set_value();
    waitUntil([&] { return button("SpeakSound", 1)->isEnabled(); });
    EXPECT_TRUE(button("SpeakSound", 1)->isEnabled());
    EXPECT_EQ(box(3), QString());
    EXPECT_FALSE(QFileInfo::exists(inLesson(QStringLiteral("lesson"))));
}

TEST_F(SoundSlots, EachRowFollowsItsTextOnTabAndIsNamedForScreenReaders)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    boxWidget(0)->setFocus();
    const std::vector<QString> order = {"SpeakSound0", "RecordSound0", "FieldBox2", "SpeakSound1"};
    for (const QString& next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), next);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(box(3), QStringLiteral("LESSON\\01A.WAV")) << "Space speaks";

    std::set<QString> names;
    for (const char* kind : {"SpeakSound", "RecordSound", "PlaySound"}) {
        for (int slot = 0; slot < editor::kSoundSlotCount; ++slot)
            names.insert(button(kind, slot)->accessibleName());
    }
    EXPECT_EQ(names.size(), 15u);
    EXPECT_EQ(names.count(QString()), 0u);
    EXPECT_FALSE(window->findChild<QComboBox*>(QStringLiteral("SpeechVoice"))->accessibleName().isEmpty());
}

TEST_F(SoundSlots, OnlyAQuestionRecordShowsTheRows)
{
    auto* voices = window->findChild<QComboBox*>(QStringLiteral("SpeechVoice"));
    EXPECT_TRUE(button("SpeakSound", 4)->isVisible());
    EXPECT_TRUE(voices->isVisible());
    click("PreviousRecord");
    EXPECT_FALSE(button("SpeakSound", 4)->isVisible());
    EXPECT_FALSE(voices->isVisible());
    click("NextRecord");
    click("TableButton");
    EXPECT_FALSE(button("SpeakSound", 0)->isVisible());
}

class SoundSlotsLayout : public SoundSlotsWindow, public ::testing::WithParamInterface<QSize> {};

TEST_P(SoundSlotsLayout, TheRowsScaleWithTheWindowAndOverlapNothing)
{
    support::expectScaledLayout(*window, *ui::ScaledArea::of(*window), GetParam());
    const QList<QWidget*> controls = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* row : controls) {
        static const QRegularExpression ours(
            QStringLiteral("^(SpeakSound|RecordSound|PlaySound|SoundName|SoundLevel|SpeechVoice)"));
        if (!row->isVisible() || !ours.match(row->objectName()).hasMatch())
            continue;
        for (QWidget* other : controls) {
            if (other != row && other->isVisible()) {
                EXPECT_FALSE(row->geometry().intersects(other->geometry()))
                    << row->objectName().toStdString() << " and " << other->objectName().toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Editor, SoundSlotsLayout, ::testing::Values(QSize(1024, 768), QSize(1920, 1080)),
                         support::screenSizeName);

} // namespace
