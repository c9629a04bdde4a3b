#include "lessontool/misspellings.h"

#include <algorithm>
#include <iterator>
#include <random>
#include <utility>

namespace lessontool {
namespace {

// A letter group of the word written as another: from anywhere but the first letter, or only at
// the word's end.
struct Substitution {
    SpellingRule rule;
    const char* from; // UTF-8, lower case
    const char* to;
    bool atEnd = false;
};

struct LanguageRules {
    SpellingLanguage language;
    const char* doubled; // the letters that are doubled, and made single where they are doubled
    std::vector<Substitution> substitutions;
};

using enum SpellingRule;

// One table a language: the mistakes its learners make most, beside the doubling, the single
// letter and the swap of two letters, which every language shares.
const std::vector<LanguageRules>& languageTables()
{
    static const std::vector<LanguageRules> tables = {
        {SpellingLanguage::English,
         "bcdfgklmnprstz",
         {{Vowel, "a", "e"},
          {Vowel, "e", "a"},
          {Vowel, "e", "i"},
          {Vowel, "i", "e"},
          {Vowel, "i", "y"},
          {Vowel, "y", "i"},
          {Vowel, "o", "u"},
          {Vowel, "u", "o"},
          {Vowel, "ea", "ee"},
          {Vowel, "ee", "ea"},
          {Vowel, "ou", "ow"},
          {Vowel, "ai", "ay"},
          {IeEi, "ie", "ei"},
          {IeEi, "ei", "ie"},
          {SilentLetter, "kn", "n"},
          {SilentLetter, "wr", "r"},
          {SilentLetter, "mb", "m"},
          {SilentLetter, "gh", "g"},
          {SilentLetter, "wh", "w"},
          {SilentLetter, "mn", "m"},
          {SilentLetter, "gu", "g"},
          {SilentLetter, "sc", "s"},
          {SilentLetter, "bt", "t"},
          {SilentLetter, "e", "", true},
          {Ending, "tion", "sion", true},
          {Ending, "sion", "tion", true},
          {Ending, "able", "ible", true},
          {Ending, "ible", "able", true},
          {Ending, "ance", "ence", true},
          {Ending, "ence", "ance", true},
          {Ending, "ant", "ent", true},
          {Ending, "ent", "ant", true},
          {Ending, "ly", "ley", true},
          {Ending, "er", "or", true},
          {Ending, "or", "er", true},
          {Ending, "ful", "full", true},
          {Ending, "ise", "ize", true},
          {Ending, "ize", "ise", true}}},
        {SpellingLanguage::German,
         "bdfgklmnprstz",
         {{Double, "ß", "ss"},
          {Single, "ss", "ß"},
          {Vowel, "ä", "e"},
          {Vowel, "e", "ä"},
          {Vowel, "äu", "eu"},
          {Vowel, "eu", "äu"},
          {Vowel, "ü", "i"},
          {Vowel, "ö", "e"},
          {IeEi, "ie", "ei"},
          {IeEi, "ei", "ie"},
          {IeEi, "ie", "i"},
          {IeEi, "ei", "ai"},
          {IeEi, "ai", "ei"},
          {SilentLetter, "ah", "a"},
          {SilentLetter, "eh", "e"},
          {SilentLetter, "oh", "o"},
          {SilentLetter, "uh", "u"},
          {SilentLetter, "ih", "i"},
          {SilentLetter, "th", "t"},
          {SilentLetter, "dt", "t"},
          {SilentLetter, "ck", "k"},
          {Ending, "ig", "ich", true},
          {Ending, "ich", "ig", true},
          {Ending, "d", "t", true},
          {Ending, "t", "d", true},
          {Ending, "b", "p", true},
          {Ending, "g", "k", true},
          {Ending, "keit", "heit", true},
          {Ending, "heit", "keit", true},
          {Ending, "ung", "unk", true}}},
        {SpellingLanguage::French,
         "cflmnprst",
         {{Vowel, "é", "è"},
          {Vowel, "è", "é"},
          {Vowel, "é", "e"},
          {Vowel, "ê", "è"},
          {Vowel, "an", "en"},
          {Vowel, "en", "an"},
          {Vowel, "au", "o"},
          {Vowel, "o", "au"},
          {Vowel, "eau", "au"},
          {Vowel, "ai", "è"},
          {Vowel, "è", "ai"},
          {IeEi, "ai", "ei"},
          {IeEi, "ei", "ai"},
          {SilentLetter, "h", ""},
          {SilentLetter, "t", "", true},
          {SilentLetter, "s", "", true},
          {SilentLetter, "d", "", true},
          {SilentLetter, "x", "", true},
          {SilentLetter, "e", "", true},
          {Ending, "er", "é", true},
          {Ending, "é", "er", true},
          {Ending, "ez", "er", true},
          {Ending, "er", "ez", true},
          {Ending, "ent", "ant", true},
          {Ending, "ant", "ent", true},
          {Ending, "tion", "sion", true},
          {Ending, "ment", "mant", true}}},
        {SpellingLanguage::Spanish,
         "clnr",
         {{Vowel, "á", "a"},
          {Vowel, "é", "e"},
          {Vowel, "í", "i"},
          {Vowel, "ó", "o"},
          {Vowel, "ú", "u"},
          {Vowel, "e", "i"},
          {Vowel, "i", "e"},
          {Vowel, "o", "u"},
          {IeEi, "ie", "ei"},
          {IeEi, "ei", "ie"},
          {IeEi, "ue", "eu"},
          {SilentLetter, "h", ""},
          {SilentLetter, "gue", "ge"},
          {SilentLetter, "gui", "gi"},
          {SilentLetter, "d", "", true},
          {Ending, "ción", "sión", true},
          {Ending, "sión", "ción", true},
          {Ending, "ado", "ao", true},
          {Ending, "ar", "al", true},
          {Ending, "z", "s", true},
          {Ending, "ble", "vle", true}}},
    };
    return tables;
}

const LanguageRules& rulesOf(SpellingLanguage language)
{
    const auto& tables = languageTables();
    return *std::find_if(tables.begin(), tables.end(),
                         [language](const LanguageRules& rules) { return rules.language == language; });
}

struct Candidate {
    QString text;
    SpellingRule rule;
};

// Every spelling one rule away from word, its first letter kept.
std::vector<Candidate> oneChangeFrom(const QString& word, const LanguageRules& rules)
{
    // The language's own rules first: a spelling that one of them and a generic rule both make is
    // said to be the language's mistake.
    std::vector<Candidate> made;
    for (const Substitution& substitution : rules.substitutions) {
        const QString from = QString::fromUtf8(substitution.from);
        const QString to = QString::fromUtf8(substitution.to);
        for (qsizetype at = word.indexOf(from, 1); at >= 1; at = word.indexOf(from, at + 1)) {
            if (!substitution.atEnd || at + from.size() == word.size())
                made.push_back({QString(word).replace(at, from.size(), to), substitution.rule});
        }
    }
    const QString doubled = QString::fromUtf8(rules.doubled);
    for (qsizetype k = 1; k < word.size(); ++k) {
        const QChar letter = word[k];
        const bool pairWithBefore = word[k - 1] == letter;
        const bool pairWithAfter = k + 1 < word.size() && word[k + 1] == letter;
        if (doubled.contains(letter) && !pairWithBefore && !pairWithAfter)
            made.push_back({QString(word).insert(k, letter), Double});
        if (doubled.contains(letter) && pairWithBefore)
            made.push_back({QString(word).remove(k, 1), Single});
        if (k + 1 < word.size() && word[k + 1] != letter) {
            QString swapped = word;
            std::swap(swapped[k], swapped[k + 1]);
            made.push_back({swapped, Swap});
        }
    }
    return made;
}

// The same word and seed give the same order on every system: mt19937's numbers are the same
// everywhere, a distribution's are not.
void shuffle(std::vector<Misspelling>& spellings, std::mt19937& engine)
{
    for (size_t k = spellings.size(); k > 1; --k)
        std::swap(spellings[k - 1], spellings[engine() % k]);
}

// Different rules first, so that the three wrong answers try three different mistakes.
void takeInto(std::vector<Misspelling>& chosen, const std::vector<Misspelling>& from)
{
    for (const bool newRuleOnly : {true, false}) {
        for (const Misspelling& spelling : from) {
            if (chosen.size() == size_t(kWrongSpellings))
                return;
            const auto alike = [&spelling](const Misspelling& other) { return other.text == spelling.text; };
            const auto sameRule = [&spelling](const Misspelling& other) {
                return other.rules.front() == spelling.rules.front();
            };
            if (std::none_of(chosen.begin(), chosen.end(), alike) &&
                (!newRuleOnly || std::none_of(chosen.begin(), chosen.end(), sameRule)))
                chosen.push_back(spelling);
        }
    }
}

} // namespace

std::optional<SpellingLanguage> spellingLanguageNamed(const QString& code)
{
    for (const SpellingLanguage language : {SpellingLanguage::English, SpellingLanguage::German,
                                            SpellingLanguage::French, SpellingLanguage::Spanish}) {
        if (languageCode(language) == code)
            return language;
    }
    return std::nullopt;
}

QString languageCode(SpellingLanguage language)
{
    switch (language) {
    case SpellingLanguage::English:
        return QStringLiteral("en");
    case SpellingLanguage::German:
        return QStringLiteral("de");
    case SpellingLanguage::French:
        return QStringLiteral("fr");
    case SpellingLanguage::Spanish:
        return QStringLiteral("es");
    }
    return {};
}

QString ruleName(SpellingRule rule)
{
    switch (rule) {
    case Double:
        return QStringLiteral("double");
    case Single:
        return QStringLiteral("single");
    case Vowel:
        return QStringLiteral("vowel");
    case IeEi:
        return QStringLiteral("ie/ei");
    case SilentLetter:
        return QStringLiteral("silent letter");
    case Swap:
        return QStringLiteral("swap");
    case Ending:
        return QStringLiteral("ending");
    }
    return {};
}

WordList::WordList(const QStringList& words)
{
    for (const QString& word : words)
        m_words.insert(word.toLower());
}

std::vector<Misspelling> spellingsOneChangeFrom(const QString& word, SpellingLanguage language)
{
    std::vector<Misspelling> made;
    for (const Candidate& candidate : oneChangeFrom(word.left(1) + word.mid(1).toLower(), rulesOf(language)))
        made.push_back({candidate.text, {candidate.rule}});
    return made;
}

std::vector<Misspelling> misspellingsOf(const QString& word, SpellingLanguage language,
                                        const Dictionary& words, quint32 seed, const SoundOf& soundOf)
{
    const LanguageRules& rules = rulesOf(language);
    // The rules read lower case; the first letter is never changed, so it keeps its case.
    const QString lower = word.left(1) + word.mid(1).toLower();
    const auto usable = [&](const QString& text) {
        return text.size() <= kLongestSpelling && text.compare(word, Qt::CaseInsensitive) != 0 &&
               text.front() == word.front() && !words.contains(text);
    };

    std::vector<Misspelling> oneChange;
    std::vector<Misspelling> twoChanges;
    const auto seen = [&](const QString& text) {
        for (const auto* list : {&oneChange, &twoChanges}) {
            if (std::any_of(list->begin(), list->end(),
                            [&text](const Misspelling& m) { return m.text == text; }))
                return true;
        }
        return false;
    };
    const std::vector<Candidate> first =
        word.isEmpty() ? std::vector<Candidate>{} : oneChangeFrom(lower, rules);
    for (const Candidate& candidate : first) {
        if (usable(candidate.text) && !seen(candidate.text))
            oneChange.push_back({candidate.text, {candidate.rule}});
    }
    // Two changes only where one gives too few: they are further from what a learner writes.
    if (oneChange.size() < size_t(kWrongSpellings)) {
        for (const Candidate& candidate : first) {
            for (const Candidate& second : oneChangeFrom(candidate.text, rules)) {
                if (usable(second.text) && !seen(second.text))
                    twoChanges.push_back({second.text, {candidate.rule, second.rule}});
            }
        }
    }

    quint32 wordSeed = seed;
    for (const QChar letter : word)
        wordSeed = wordSeed * 31 + letter.unicode();
    std::mt19937 engine(wordSeed);
    shuffle(oneChange, engine);
    shuffle(twoChanges, engine);
    std::vector<Misspelling> chosen;
    const QString sound = soundOf ? soundOf(word) : QString();
    if (!sound.isEmpty()) {
        std::vector<Misspelling> alike;
        for (const auto* list : {&oneChange, &twoChanges}) {
            std::copy_if(list->begin(), list->end(), std::back_inserter(alike),
                         [&](const Misspelling& spelling) { return soundOf(spelling.text) == sound; });
        }
        takeInto(chosen, alike);
    }
    takeInto(chosen, oneChange);
    takeInto(chosen, twoChanges);
    return chosen;
}

} // namespace lessontool
