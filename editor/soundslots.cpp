#include "editor/soundslots.h"

#include "common/codepage.h"
#include "common/lessonfile.h"
#include "common/lessonrecord.h"
#include "common/module.h"
#include "common/soundfilelookup.h"
#include "common/soundfolder.h"
#include "editor/lessonbytes.h"
#include "editor/slotfile.h"
#include "editor/texts.h"
#include "sound/deferredbackend.h"
#include "sound/record/deferredcapture.h"
#include "sound/workerthread.h"

namespace editor {
namespace {

SlotOutcome saveSound(lesson::FileOps& ops, const SlotPlace& place, const speech::Samples& samples, int rate,
                      QString (*saved)(const QString&))
{
    const std::optional<SlotFile> file =
        slotFile(ops, place.lessonPath, place.question, place.slot, place.slotText);
    if (!file)
        return {std::nullopt, texts::noFreeSoundName()};
    int error = lesson::claimSoundFolder(ops, file->folder, place.lessonPath);
    if (error == 0)
        error = writeSlotFile(ops, file->path, speech::encodeWav(samples, rate));
    if (error != 0)
        return {std::nullopt, texts::soundNotSaved(file->path, lesson::errorText(error))};
    return {file->name, saved(file->name)};
}

} // namespace

SlotServices systemSlotServices()
{
    const QStringList modules = common::modulePaths(QStringLiteral("quizrunner-sound.so"));
    return {std::make_shared<sound::DeferredBackend>(modules),
            std::make_shared<sound::DeferredCapture>(modules), makeSystemSpeech(), steadyElapsed};
}

SlotOutcome speakIntoSlot(lesson::FileOps& ops, SlotSpeech& speech, const QString& voice,
                          const SlotPlace& place, const QString& boxText)
{
    // What the learner will read: the text as the slot keeps it, not what was typed past its end.
    lesson::LessonRecord record;
    const int textSlot = textBoxOf(place.slot) + 1;
    record.setText(textSlot, lesson::storedLineBreaks(withoutControlCharacters(boxText)));
    const QString text = record.text(textSlot);
    if (text.trimmed().isEmpty())
        return {std::nullopt, texts::nothingToSpeak()};
    const auto spoken = speech.speak(text, voice);
    if (!spoken)
        return {std::nullopt, texts::cannotSpeak(spoken.error())};
    if (spoken->samples.empty())
        return {std::nullopt, texts::nothingToSpeak()};
    return saveSound(ops, place, spoken->samples, spoken->rate, &texts::spokenInto);
}

SlotOutcome saveIntoSlot(lesson::FileOps& ops, const SlotPlace& place, const speech::Samples& samples,
                         int rate)
{
    if (samples.empty())
        return {std::nullopt, texts::recordingSilent()};
    return saveSound(ops, place, samples, rate, &texts::recordedInto);
}

QString playSlot(sound::AudioBackend& playback, const QString& slotText, const QString& lessonFolder)
{
    const std::optional<QString> path = lesson::locateSoundFile(slotText, lessonFolder);
    if (slotText.isEmpty() || !path)
        return texts::nothingToPlay();
    auto clip = playback.open(*path);
    sound::SoundError error = clip ? sound::SoundError::None : clip.error();
    if (clip)
        error = sound::runOnWorkerThread([&clip] { return (*clip)->playToEnd(); });
    switch (error) {
    case sound::SoundError::None:
        return QString();
    case sound::SoundError::NoSoundServer:
        return texts::noSoundServer();
    default:
        return texts::cannotPlay(slotText, sound::soundErrorText(sound::errorNumber(error)));
    }
}

QString recordingError(sound::SoundError error)
{
    return error == sound::SoundError::NoSoundServer ? texts::noSoundServer() : texts::recordingFailed();
}

} // namespace editor
