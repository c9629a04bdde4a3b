#include "lessontool/speaklesson.h"

#include "common/filename.h"
#include "common/fileops.h"
#include "common/lessoncheck.h"
#include "common/lessonfile.h"
#include "common/soundfilelookup.h"
#include "common/soundfolder.h"
#include "lessontool/quizlesson.h"
#include "lessontool/texts.h"
#include "lessontool/toolfiles.h"
#include "speech/synthesiser.h"

#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

namespace lessontool {
namespace {

using namespace lesson;

const QString kProgram = QStringLiteral("quizlesson");

// A lesson holds 100 records; anything longer is not one quizlesson rewrites.
constexpr qsizetype kLargestLesson = 100 * kRecordLength;

// The lesson's records from its bytes, read as the file layer reads them.
RecordReader readerOf(const QByteArray& bytes)
{
    return [&bytes](int n, LessonRecord& into) {
        if (qsizetype(n) * kRecordLength > bytes.size())
            return kPastEndOfFile;
        LessonRecord::Bytes record;
        std::memcpy(record.data(), bytes.constData() + qsizetype(n - 1) * kRecordLength, kRecordLength);
        into = LessonRecord::fromBytes(record);
        return 0;
    };
}

struct SpokenQuestion {
    int question = 0;
    QByteArray wav;
};

} // namespace

int speakLesson(const QString& lessonPath, const SpeakOptions& options, QTextStream& out, QTextStream& err)
{
    const common::Result<QByteArray> read = readAtMost(lessonPath, kLargestLesson);
    if (!read) {
        err << kProgram << ": " << lessonPath << ": " << cannotBeRead(read.error()) << '\n';
        return kExitRefused;
    }
    QByteArray bytes = *read;
    if (bytes.size() > kLargestLesson) {
        err << kProgram << ": " << texts::largerThanALesson(lessonPath) << '\n';
        return kExitRefused;
    }
    const QString lessonFolder = folderOf(lessonPath);
    const CheckedLesson checked = checkLesson(readerOf(bytes));
    for (const LessonProblem& problem : checked.problems)
        err << problemLine(lessonPath, problem) << '\n';
    if (!checked.runs())
        return kExitRefused;

    const auto synthesiser = speech::Synthesiser::instance();
    if (!synthesiser) {
        err << kProgram << ": " << texts::cannotSpeakLesson(lessonPath, synthesiser.error()) << '\n';
        return kExitRefused;
    }
    speech::Synthesiser& speaker = **synthesiser;
    if (!options.voice.isEmpty() && !speaker.setVoice(options.voice)) {
        err << kProgram << ": " << texts::noSuchVoice(lessonPath, options.voice) << '\n';
        return kExitRefused;
    }
    if (options.wordsPerMinute)
        speaker.setRate(*options.wordsPerMinute);

    // Everything is spoken before anything is written, so that a question with nothing to say
    // leaves the lesson and its folder as they were.
    const bool answer = options.say == SpokenText::Answer;
    const QString field = answer ? texts::speakFieldAnswer() : texts::speakFieldQuestion();
    std::vector<SpokenQuestion> spoken;
    bool speechless = false;
    int kept = 0;
    for (int k = 1; k <= checked.questionCount(); ++k) {
        const LessonRecord& record = checked.records[size_t(k)];
        if (!options.force && namesSoundFile(record.text(QuestionSound), lessonFolder)) {
            ++kept;
            continue;
        }
        const QString text = record.text(answer ? CorrectAnswer : Question);
        QByteArray wav = speech::encodeWav(speaker.speak(text), speaker.sampleRate());
        if (wav.size() <= 44) {
            err << problemLine(lessonPath, {k + 1, field, texts::nothingToSpeak()}) << '\n';
            speechless = true;
        }
        spoken.push_back({k, std::move(wav)});
    }
    if (speechless)
        return kExitRefused;

    std::vector<LessonRecord> records = checked.records;
    // With nothing to speak, the folder is only named.
    const auto folder = spoken.empty()
                            ? SoundFolder{soundFolderName(lessonPath),
                                          lessonFolder + QLatin1Char('/') + soundFolderName(lessonPath)}
                            : ownSoundFolder(lessonPath, soundNamesBut(records, 0, 0));
    if (!folder) {
        err << kProgram << ": "
            << texts::folderCannotBeMade(lessonFolder + QLatin1Char('/') + soundFolderName(lessonPath),
                                         errorText(EEXIST))
            << '\n';
        return kExitRefused;
    }
    if (!spoken.empty()) {
        if (const int error = claimSoundFolder(*folder, lessonPath); error != 0) {
            err << kProgram << ": " << texts::folderCannotBeMade(folder->path, errorText(error)) << '\n';
            return kExitRefused;
        }
    }
    for (const SpokenQuestion& question : spoken) {
        LessonRecord& record = records[size_t(question.question)];
        const auto file = soundFileFor(*folder, lessonPath, record.text(QuestionSound),
                                       QStringLiteral("%1").arg(question.question, 2, 10, QLatin1Char('0')),
                                       soundNamesBut(records, question.question + 1, QuestionSound));
        const int error = file ? writeWhole(posixFileOps(), file->path, question.wav, true) : EEXIST;
        if (error != 0) {
            err << problemLine(lessonPath, {question.question + 1, field,
                                            texts::soundCannotBeWritten(file ? file->path : folder->path,
                                                                        errorText(error))})
                << '\n';
            return kExitRefused;
        }
        record.setText(QuestionSound, file->name);
        std::memcpy(bytes.data() + qsizetype(question.question) * kRecordLength, record.bytes().data(),
                    kRecordLength);
    }
    if (!spoken.empty()) {
        if (const int error = writeWhole(posixFileOps(), lessonPath, bytes, true); error != 0) {
            err << kProgram << ": " << texts::cannotBeWritten(lessonPath, errorText(error)) << '\n';
            return kExitRefused;
        }
    }
    const QString questions = questionsText(int(spoken.size()));
    out << (kept > 0 ? texts::spokenInto(lessonPath, questions, folder->path, kept)
                     : texts::spokenInto(lessonPath, questions, folder->path))
        << '\n';
    return kExitOk;
}

int listVoices(QTextStream& out, QTextStream& err)
{
    const auto synthesiser = speech::Synthesiser::instance();
    if (!synthesiser) {
        err << kProgram << ": " << texts::cannotSpeak(synthesiser.error()) << '\n';
        return kExitRefused;
    }
    for (const speech::Voice& voice : (*synthesiser)->voices())
        out << voice.identifier << '\t' << voice.language << '\t' << voice.name << '\n';
    return kExitOk;
}

} // namespace lessontool
