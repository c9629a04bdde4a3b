#pragma once

#include "lessontool/hunspelldictionary.h"
#include "lessontool/misspellings.h"

#include <QString>
#include <QTextStream>

#include <optional>

namespace lesson {
class FileOps;
}

namespace lessontool {

struct SpellingOptions {
    QString wordsPath;
    QString lessonPath;
    std::optional<QString> title; // the word list's name without its suffix when none is given
    SpellingLanguage language = SpellingLanguage::English;
    quint32 seed = 0;
    bool explain = false; // a note for each word: its wrong spellings and the rules that made them
    bool force = false;   // replace the lesson if it exists
    QString dictionaryFolder = QString::fromLatin1(kHunspellFolder);
};

// A spelling test from a list of words, one a line, or "word,sentence": a question a word, with
// the word as the correct answer and three wrong spellings of it, then each word spoken into the
// lesson's sound folder as speak --say answer does. A word for which fewer wrong spellings could be
// made is named, and its row keeps the answers that could. Files are written through ops; the exit
// status as quizlesson's.
int spellingLesson(lesson::FileOps& ops, const SpellingOptions& options, QTextStream& out, QTextStream& err);

} // namespace lessontool
