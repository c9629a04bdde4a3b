#pragma once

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

// The words of a language: a wrong spelling is never one of them.
class Dictionary {
public:
    virtual ~Dictionary() = default;
    virtual bool contains(const QString& word) const = 0;
};

// A few words, in any letter case, as a test gives them.
class WordList final : public Dictionary {
public:
    explicit WordList(const QStringList& words);
    bool contains(const QString& word) const override { return m_words.contains(word.toLower()); }

private:
    QSet<QString> m_words;
};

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
std::vector<Misspelling> misspellingsOf(const QString& word, SpellingLanguage language,
                                        const Dictionary& words, quint32 seed, const SoundOf& soundOf = {});

} // namespace lessontool
