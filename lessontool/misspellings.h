#pragma once

#include "common/result.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace lessontool {

enum class SpellingLanguage { English, German, French, Spanish };
// "en", "de", "fr", "es"; nothing for any other text.
std::optional<SpellingLanguage> spellingLanguageNamed(const QString& code);
QString languageCode(SpellingLanguage language);

// The mistakes people make most, each a rule a teacher can name.
enum class SpellingRule { Double, Single, Vowel, IeEi, SilentLetter, Swap, Ending };
QString
ruleName(SpellingRule rule); // "double", "single", "vowel", "ie/ei", "silent letter", "swap", "ending"

// The words of a language, in lower case: wrong spellings are never one of them.
class WordList {
public:
    WordList() = default;
    explicit WordList(const QStringList& words);
    // A hunspell .dic file: a count, then a word a line with its flags after a slash; lines that
    // start with a tab or a blank are comments. Only the stems are read, not what the flags make
    // of them.
    static WordList fromDicFile(const QByteArray& bytes);
    bool contains(const QString& word) const { return m_words.contains(word.toLower()); }
    qsizetype size() const { return m_words.size(); }

private:
    QSet<QString> m_words;
};

// Where Debian's hunspell packages put their dictionaries.
inline constexpr const char* kHunspellFolder = "/usr/share/hunspell";

// The language's word list from its hunspell dictionary in folder, or why there is none (with the
// package that brings it).
common::Result<WordList, QString> dictionaryOf(SpellingLanguage language, const QString& folder);

struct Misspelling {
    QString text;
    std::vector<SpellingRule> rules; // one or two: the changes that made it from the word
};

inline constexpr int kWrongSpellings = 3;
inline constexpr int kLongestSpelling = 20; // a slot of the lesson

// Every spelling one of the language's rules makes of word, its first letter kept, before the
// dictionary and the slot's width are asked; a rule's spellings say what the rule does.
std::vector<Misspelling> spellingsOneChangeFrom(const QString& word, SpellingLanguage language);

// Up to three wrong spellings of word, each one or two of the language's rules away from it: never
// the word's first letter changed, never a word of the list, never two alike, none longer than a
// slot. Those that sound like the word come first (soundOf gives a text's phonemes, or nothing
// when it cannot tell), then those one change away, and as many different rules as can be; the
// same seed makes the same spellings. Fewer than three when no more can be made.
using SoundOf = std::function<QString(const QString&)>;
std::vector<Misspelling> misspellingsOf(const QString& word, SpellingLanguage language, const WordList& words,
                                        quint32 seed, const SoundOf& soundOf = {});

} // namespace lessontool
