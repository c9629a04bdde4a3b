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
#include <sys/stat.h>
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

int speakLesson(FileOps& ops, const QString& lessonPath, const SpeakOptions& options, QTextStream& out,
                QTextStream& err)
{
    const common::Result<QByteArray> read = readAtMost(lessonPath, kLargestLesson);
    if (!read) {
        writeLine(err, kProgram + QStringLiteral(": ") + lessonPath + QStringLiteral(": ") +
                           cannotBeRead(read.error()));
        return kExitRefused;
    }
    QByteArray bytes = *read;
    if (bytes.size() > kLargestLesson) {
        writeLine(err, kProgram + QStringLiteral(": ") + texts::largerThanALesson(lessonPath));
        return kExitRefused;
    }
    // writeWhole refuses a lesson with other names; said before anything is spoken, so that no
    // sound file is left that the lesson does not name.
    struct stat info {};
    if (ops.stat(pathBytes(lessonPath).constData(), &info) == 0 && info.st_nlink > 1) {
        writeLine(err,
                  kProgram + QStringLiteral(": ") + texts::cannotBeWritten(lessonPath, errorText(EMLINK)));
        return kExitRefused;
    }
    const QString lessonFolder = folderOf(lessonPath);
    const CheckedLesson checked = checkLesson(readerOf(bytes));
    for (const LessonProblem& problem : checked.problems)
        writeProblem(err, lessonPath, problem);
    if (!checked.runs())
        return kExitRefused;

    const auto synthesiser = speech::Synthesiser::instance();
    if (!synthesiser) {
        writeLine(err, kProgram + QStringLiteral(": ") +
                           texts::cannotSpeakLesson(lessonPath, synthesiser.error()));
        return kExitRefused;
    }
    speech::Synthesiser& speaker = **synthesiser;
    if (!options.voice.isEmpty() && !speaker.setVoice(options.voice)) {
        writeLine(err, kProgram + QStringLiteral(": ") + texts::noSuchVoice(lessonPath, options.voice));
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
        const bool given = size_t(k) <= options.instead.size() && !options.instead[size_t(k - 1)].isEmpty();
        const QString text =
            given ? options.instead[size_t(k - 1)] : record.text(answer ? CorrectAnswer : Question);
        QByteArray wav = speech::encodeWav(speaker.speak(text), speaker.sampleRate());
        if (wav.size() <= 44) {
            writeLine(err, problemLine(lessonPath, {k + 1, field, texts::nothingToSpeak()}));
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
        writeLine(err,
                  kProgram + QStringLiteral(": ") +
                      texts::folderCannotBeMade(lessonFolder + QLatin1Char('/') + soundFolderName(lessonPath),
                                                errorText(EEXIST)));
        return kExitRefused;
    }
    if (!spoken.empty()) {
        if (const int error = claimSoundFolder(ops, *folder, lessonPath); error != 0) {
            writeLine(err, kProgram + QStringLiteral(": ") +
                               texts::folderCannotBeMade(folder->path, errorText(error)));
            return kExitRefused;
        }
    }
    // A sound file in place whose folder was not flushed is said once, after the lesson.
    QString notFlushed;
    for (const SpokenQuestion& question : spoken) {
        LessonRecord& record = records[size_t(question.question)];
        const auto file =
            soundFileFor(*folder, lessonPath, record.text(QuestionSound), soundFileStem(question.question, 0),
                         soundNamesBut(records, question.question + 1, QuestionSound));
        const int error = file ? writeWhole(ops, file->path, question.wav, true) : EEXIST;
        if (error == kFolderNotFlushed && notFlushed.isEmpty())
            notFlushed = file->path;
        if (error != 0 && error != kFolderNotFlushed) {
            writeLine(err,
                      problemLine(lessonPath, {question.question + 1, field,
                                               texts::soundCannotBeWritten(file ? file->path : folder->path,
                                                                           errorText(error))}));
            return kExitRefused;
        }
        record.setText(QuestionSound, file->name);
        std::memcpy(bytes.data() + qsizetype(question.question) * kRecordLength, record.bytes().data(),
                    kRecordLength);
    }
    int status = spoken.empty() ? kExitOk : writeOutput(ops, lessonPath, bytes, true, err);
    if (status == kExitRefused)
        return status;
    const QString questions = questionsText(int(spoken.size()));
    writeLine(out, kept > 0 ? texts::spokenInto(lessonPath, questions, folder->path, kept)
                            : texts::spokenInto(lessonPath, questions, folder->path));
    if (!notFlushed.isEmpty() && status == kExitOk) {
        writeLine(err, kProgram + QStringLiteral(": ") + texts::writtenNotFlushed(notFlushed));
        status = kExitNotDurable;
    }
    return status;
}

int listVoices(QTextStream& out, QTextStream& err)
{
    const auto synthesiser = speech::Synthesiser::instance();
    if (!synthesiser) {
        writeLine(err, kProgram + QStringLiteral(": ") + texts::cannotSpeak(synthesiser.error()));
        return kExitRefused;
    }
    for (const speech::Voice& voice : (*synthesiser)->voices())
        out << voice.identifier << '\t' << voice.language << '\t' << voice.name << '\n';
    return kExitOk;
}

} // namespace lessontool
