#include "lessontool/spellinglesson.h"

#include "common/lessoncheck.h"
#include "common/lessonrecord.h"
#include "lessontool/csv.h"
#include "lessontool/hunspelldictionary.h"
#include "lessontool/lessonimport.h"
#include "lessontool/quizlesson.h"
#include "lessontool/speaklesson.h"
#include "lessontool/texts.h"
#include "lessontool/toolfiles.h"
#include "speech/synthesiser.h"

#include <QFileInfo>

#include <utility>

namespace lessontool {
namespace {

const QString kProgram = QStringLiteral("quizlesson");

// Far more than 99 words and their sentences need.
constexpr qsizetype kLargestWordList = 1 << 16;

struct ListedWord {
    int line = 0;
    QString word;
    QString sentence; // empty when the line holds the word alone
};

std::vector<ListedWord> wordsOf(const QString& text)
{
    std::vector<ListedWord> words;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const QString line = lines[k].trimmed();
        if (line.isEmpty())
            continue;
        const qsizetype comma = line.indexOf(QLatin1Char(','));
        words.push_back(
            {int(k) + 1, line.left(comma).trimmed(), comma < 0 ? QString() : line.mid(comma + 1).trimmed()});
    }
    return words;
}

// The sentence with the word left out, where that fits a slot; the plain question otherwise.
QString questionFor(const ListedWord& listed)
{
    const qsizetype at = listed.sentence.indexOf(listed.word, 0, Qt::CaseInsensitive);
    if (at >= 0) {
        const QString gap = QString(listed.sentence).replace(at, listed.word.size(), QStringLiteral("___"));
        if (gap.size() <= kLongestSpelling)
            return gap;
    }
    return texts::whichIsRight();
}

QString explained(const std::vector<Misspelling>& spellings)
{
    QStringList parts;
    for (const Misspelling& spelling : spellings) {
        QStringList rules;
        for (const SpellingRule rule : spelling.rules)
            rules.push_back(ruleName(rule));
        parts.push_back(QStringLiteral("%1 (%2)").arg(spelling.text, rules.join(QStringLiteral(", "))));
    }
    return parts.join(QStringLiteral("; "));
}

void writeAt(QTextStream& err, const QString& path, int line, const QString& message)
{
    writeLine(err, QStringLiteral("%1:%2: ").arg(path).arg(line) + message);
}

} // namespace

int spellingLesson(lesson::FileOps& ops, const SpellingOptions& options, QTextStream& out, QTextStream& err)
{
    const QString& path = options.wordsPath;
    const common::Result<QByteArray> input = readAtMost(path, kLargestWordList);
    if (!input) {
        writeLine(err, kProgram + QStringLiteral(": ") + path + QStringLiteral(": ") +
                           lesson::cannotBeRead(input.error()));
        return kExitRefused;
    }
    if (input->size() > kLargestWordList) {
        writeLine(err, kProgram + QStringLiteral(": ") + texts::tooLargeForALesson(path, kLargestWordList));
        return kExitRefused;
    }
    const std::vector<ListedWord> words = wordsOf(decodeText(*input).text);
    if (words.size() > size_t(kMostQuestions)) {
        writeLine(err, kProgram + QStringLiteral(": ") +
                           texts::tooManyWords(path, qsizetype(words.size()), kMostQuestions));
        return kExitRefused;
    }
    bool refused = words.empty();
    if (words.empty())
        writeLine(err, kProgram + QStringLiteral(": ") + path + QStringLiteral(": ") + texts::holdsNoWords());
    for (const ListedWord& listed : words) {
        if (listed.word.isEmpty())
            writeAt(err, path, listed.line, texts::lineWithoutWord());
        else if (listed.word.size() > kLongestSpelling)
            writeAt(err, path, listed.line, texts::wordTooLong(listed.word, kLongestSpelling));
        refused = refused || listed.word.isEmpty() || listed.word.size() > kLongestSpelling;
    }
    if (refused)
        return kExitRefused;
    const auto dictionary = HunspellDictionary::open(options.language, options.dictionaryFolder);
    if (!dictionary) {
        writeLine(err, kProgram + QStringLiteral(": ") + dictionary.error());
        return kExitRefused;
    }

    // A lesson made anew over an old one speaks into the old one's sound files, question by
    // question, so that none is left behind that the lesson no longer names.
    std::vector<lesson::LessonRecord> before;
    if (options.force && QFileInfo::exists(options.lessonPath))
        before = lesson::checkLessonFile(options.lessonPath, ops).records;
    // Without the synthesiser nothing sounds alike; speaking the words says why it is missing.
    SoundOf soundOf;
    if (const auto synthesiser = speech::Synthesiser::instance();
        synthesiser && (*synthesiser)->setVoice(languageCode(options.language)))
        soundOf = [speaker = *synthesiser](const QString& text) { return speaker->phonemes(text); };
    CsvTable table;
    for (const ListedWord& listed : words) {
        const std::vector<Misspelling> spellings =
            misspellingsOf(listed.word, options.language, **dictionary, options.seed, soundOf);
        const CsvPlace place{listed.line, 1};
        CsvRow row{{questionFor(listed), place}, {listed.word, place}};
        for (int k = 0; k < kWrongSpellings; ++k)
            row.push_back({k < int(spellings.size()) ? spellings[size_t(k)].text : QString(), place});
        const size_t question = table.rows.size() + 1;
        if (question < before.size())
            row.push_back({before[question].text(lesson::QuestionSound), place});
        table.rows.push_back(std::move(row));
        if (spellings.size() < size_t(kWrongSpellings))
            writeAt(err, path, listed.line,
                    texts::note(texts::fewerSpellings(listed.word, int(spellings.size()), kWrongSpellings)));
        if (options.explain && !spellings.empty())
            writeAt(err, path, listed.line,
                    texts::note(texts::spellingsMade(listed.word, explained(spellings))));
    }

    LessonHeader header;
    header.title = options.title.value_or(QFileInfo(path).completeBaseName().left(kLongestSpelling));
    const ImportedLesson imported = importLesson(table, header, Overlong::Refuse, HeadingRow::Absent);
    for (const ImportProblem& problem : imported.problems) {
        const QString text =
            problem.place ? QStringLiteral("%1:%2").arg(path).arg(problem.place->line) : path;
        writeLine(err, text + QStringLiteral(": ") + problem.message);
    }
    if (!imported.problems.empty())
        return kExitRefused;

    QByteArray bytes;
    for (const auto& record : imported.records)
        bytes.append(record.bytes().data(), lesson::kRecordLength);
    if (const int status = writeOutput(ops, options.lessonPath, bytes, options.force, err); status != kExitOk)
        return status;

    // Each word in its own language, as a teacher says it.
    SpeakOptions speak;
    speak.say = SpokenText::Answer;
    speak.voice = languageCode(options.language);
    speak.force = true;
    // As a teacher says it: the word, the sentence, the word again.
    for (const ListedWord& listed : words)
        speak.instead.push_back(listed.sentence.isEmpty()
                                    ? QString()
                                    : QStringLiteral("%1. %2. %1.").arg(listed.word, listed.sentence));
    return speakLesson(ops, options.lessonPath, speak, out, err);
}

} // namespace lessontool
