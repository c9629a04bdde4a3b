#include "common/lessoncheck.h"
#include "lessontool/hunspelldictionary.h"
#include "lessontool/misspellings.h"
#include "lessontool/quizlesson.h"
#include "lessontool/spellinglesson.h"
#include "runner/core/lessonloader.h"
#include "tests/lessontool/runquizlesson.h"
#include "tests/support/tempfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace lessontool;

namespace {

constexpr quint32 kSeed = 7;

// Words a rule would make of the table's words, so that the dictionary is seen to win.
const WordList& testWords()
{
    static const WordList words(
        {QStringLiteral("weigt"), QStringLiteral("becuase"), QStringLiteral("Fahrad"), QStringLiteral("tu")});
    return words;
}

struct RuleCase {
    const char* name;
    SpellingLanguage language;
    const char* word;
    const char* spelling; // one that the rule makes
    SpellingRule rule;
};

class SpellingRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(SpellingRules, MakeTheirMistakeAndKeepTheFirstLetter)
{
    const RuleCase& row = GetParam();
    const QString word = QString::fromUtf8(row.word);
    const std::vector<Misspelling> made = spellingsOneChangeFrom(word, row.language);
    QStringList texts;
    for (const Misspelling& spelling : made) {
        EXPECT_EQ(spelling.text.front(), word.front()) << spelling.text.toStdString();
        if (spelling.rules.front() == row.rule)
            texts.push_back(spelling.text);
    }
    EXPECT_TRUE(texts.contains(QString::fromUtf8(row.spelling)))
        << texts.join(QStringLiteral(", ")).toStdString();
}

using enum SpellingLanguage;
using enum SpellingRule;
INSTANTIATE_TEST_SUITE_P(
    Table, SpellingRules,
    ::testing::Values(RuleCase{"en_double", English, "necessary", "neccessary", Double},
                      RuleCase{"en_single", English, "necessary", "necesary", Single},
                      RuleCase{"en_vowel", English, "separate", "seperate", Vowel},
                      RuleCase{"en_ie_ei", English, "receive", "recieve", IeEi},
                      RuleCase{"en_silent_letter", English, "thumb", "thum", SilentLetter},
                      RuleCase{"en_swap", English, "beautiful", "beautfiul", Swap},
                      RuleCase{"en_ending", English, "visible", "visable", Ending},
                      RuleCase{"de_double", German, "Straße", "Strasse", Double},
                      RuleCase{"de_vowel", German, "Käse", "Kese", Vowel},
                      RuleCase{"de_ie_ei", German, "Biene", "Beine", IeEi},
                      RuleCase{"de_silent_letter", German, "Fahrrad", "Farrad", SilentLetter},
                      RuleCase{"de_ending", German, "König", "Könich", Ending},
                      RuleCase{"fr_double", French, "bateau", "batteau", Double},
                      RuleCase{"fr_vowel", French, "fenêtre", "fenètre", Vowel},
                      RuleCase{"fr_ie_ei", French, "neige", "naige", IeEi},
                      RuleCase{"fr_silent_letter", French, "chocolat", "chocola", SilentLetter},
                      RuleCase{"fr_ending", French, "parler", "parlé", Ending},
                      RuleCase{"es_single", Spanish, "calle", "cale", Single},
                      RuleCase{"es_vowel", Spanish, "canción", "cancion", Vowel},
                      RuleCase{"es_ie_ei", Spanish, "tiempo", "teimpo", IeEi},
                      RuleCase{"es_silent_letter", Spanish, "zanahoria", "zanaoria", SilentLetter},
                      RuleCase{"es_ending", Spanish, "canción", "cansión", Ending}),
    [](const auto& info) { return std::string(info.param.name); });

struct ChosenCase {
    const char* name;
    SpellingLanguage language;
    const char* word;
    const char* spellings; // with kSeed against testWords()
};

class ChosenSpellings : public ::testing::TestWithParam<ChosenCase> {};

TEST_P(ChosenSpellings, AreThreeFairOnesOfDifferentRules)
{
    const ChosenCase& row = GetParam();
    const QString word = QString::fromUtf8(row.word);
    const std::vector<Misspelling> made = misspellingsOf(word, row.language, testWords(), kSeed);
    QStringList texts;
    for (const Misspelling& spelling : made) {
        texts.push_back(spelling.text);
        EXPECT_EQ(spelling.text.front(), word.front()) << spelling.text.toStdString();
        EXPECT_LE(spelling.text.size(), kLongestSpelling) << spelling.text.toStdString();
        EXPECT_FALSE(testWords().contains(spelling.text)) << spelling.text.toStdString();
        EXPECT_NE(spelling.text.toLower(), word.toLower());
    }
    EXPECT_EQ(texts.join(QStringLiteral(", ")).toStdString(), row.spellings);
    ASSERT_EQ(made.size(), size_t(kWrongSpellings));
    EXPECT_NE(made[0].rules.front(), made[1].rules.front());
    EXPECT_NE(made[1].rules.front(), made[2].rules.front());
}

INSTANTIATE_TEST_SUITE_P(Table, ChosenSpellings,
                         ::testing::Values(ChosenCase{"en", English, "weight", "weigght, weeght, weihgt"},
                                           ChosenCase{"de", German, "Fahrrad", "Farhrad, Fahrradd, Fahrrat"},
                                           ChosenCase{"fr", French, "maison", "maisaun, masion, meison"},
                                           ChosenCase{"es", Spanish, "zanahoria",
                                                      "zanahuria, zanaohria, zanahorria"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Misspellings, NeverAWordOfTheDictionaryNorLongerThanASlot)
{
    // "becuase" is the swap a learner makes, and here a word: it is never offered.
    for (const quint32 seed : {1u, 2u, 3u, 4u, 5u}) {
        for (const Misspelling& spelling :
             misspellingsOf(QStringLiteral("because"), English, testWords(), seed))
            EXPECT_NE(spelling.text, QStringLiteral("becuase"));
        // Twenty letters: a doubled one would not fit the slot.
        for (const Misspelling& spelling :
             misspellingsOf(QStringLiteral("internationalization"), English, testWords(), seed))
            EXPECT_LE(spelling.text.size(), kLongestSpelling) << spelling.text.toStdString();
    }
}

TEST(Misspellings, ThoseThatSoundLikeTheWordComeFirst)
{
    // As eSpeak would have it: "recieve" and "receeve" are said as "receive" is.
    const SoundOf soundOf = [](const QString& text) {
        const bool alike = text == QLatin1String("receive") || text == QLatin1String("recieve") ||
                           text == QLatin1String("receeve");
        return alike ? QStringLiteral("r@s'i:v") : text;
    };
    for (const quint32 seed : {1u, 2u, 3u}) {
        const auto made = misspellingsOf(QStringLiteral("receive"), English, testWords(), seed, soundOf);
        ASSERT_EQ(made.size(), size_t(kWrongSpellings));
        QStringList first{made[0].text, made[1].text};
        first.sort();
        EXPECT_EQ(first, QStringList({QStringLiteral("receeve"), QStringLiteral("recieve")}));
    }
}

TEST(Misspellings, AShortWordGetsWhatCanBeMade)
{
    EXPECT_LT(misspellingsOf(QStringLiteral("to"), English, testWords(), kSeed).size(),
              size_t(kWrongSpellings));
    EXPECT_TRUE(misspellingsOf(QStringLiteral("a"), English, testWords(), kSeed).empty());
}

// A word list, a small dictionary in a folder of its own, and the lesson made of them.
class SpellingCommand : public ::testing::Test {
protected:
    support::TempFolder folder;
    QString words = folder.filePath(QStringLiteral("week1.txt"));
    QString lessonPath = folder.filePath(QStringLiteral("week1.les"));
    QString dictionaries = folder.filePath(QStringLiteral("dictionaries"));

    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(dictionaries));
        // "becuases" as well, by the affix rule: a form is a word as its stem is.
        write(dictionaries + QStringLiteral("/en_US.aff"), "SET UTF-8\nSFX S Y 1\nSFX S 0 s .\n");
        write(dictionaries + QStringLiteral("/en_US.dic"), "2\nweigt\nbecuase/S\n");
    }
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    Outcome make(SpellingLanguage language = English, bool force = false)
    {
        SpellingOptions options;
        options.wordsPath = words;
        options.lessonPath = lessonPath;
        options.language = language;
        options.seed = kSeed;
        options.dictionaryFolder = dictionaries;
        options.force = force;
        Outcome run{0, {}, {}};
        QTextStream out(&run.out);
        QTextStream err(&run.err);
        run.status = spellingLesson(lesson::posixFileOps(), options, out, err);
        return run;
    }
};

TEST_F(SpellingCommand, TheDictionaryKnowsTheFormsItsRulesMake)
{
    const auto dictionary = HunspellDictionary::open(English, dictionaries);
    ASSERT_TRUE(dictionary) << dictionary.error().toStdString();
    EXPECT_TRUE((*dictionary)->contains(QStringLiteral("becuase")));
    EXPECT_TRUE((*dictionary)->contains(QStringLiteral("becuases")));
    EXPECT_FALSE((*dictionary)->contains(QStringLiteral("weigts")));
    EXPECT_FALSE((*dictionary)->contains(QStringLiteral("because")));
}

TEST_F(SpellingCommand, MakesASpokenLessonTheRunnerRuns)
{
    write(words, "because\nweight,Your weight is\nfriend,A friend of mine who stays\na\n");
    const Outcome run = make();
    ASSERT_EQ(run.status, kExitOk) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("week1.txt:4: note: only 0 of the 3 wrong spellings of a")))
        << run.err.toStdString();

    runner::SessionState session;
    runner::QuestionBank bank;
    session.LessonPath = lessonPath;
    ASSERT_TRUE(runner::readLesson(session, bank, lesson::posixFileOps()));
    ASSERT_EQ(bank.rowCount(), 4);
    EXPECT_EQ(session.LessonTitle, QStringLiteral("week1"));

    const lesson::CheckedLesson checked = lesson::checkLessonFile(lessonPath, lesson::posixFileOps());
    ASSERT_TRUE(checked.editable());
    const auto& records = checked.records;
    EXPECT_EQ(records[1].text(lesson::Question), QStringLiteral("Which is right?"));
    EXPECT_EQ(records[2].text(lesson::Question), QStringLiteral("Your ___ is"));
    EXPECT_EQ(records[3].text(lesson::Question), QStringLiteral("Which is right?")); // the gap is too long
    EXPECT_EQ(records[2].text(lesson::CorrectAnswer), QStringLiteral("weight"));
    for (int k = 1; k <= 3; ++k) {
        EXPECT_FALSE(records[size_t(k)].text(lesson::WrongAnswer1).isEmpty());
        EXPECT_NE(records[size_t(k)].text(lesson::WrongAnswer1), QStringLiteral("weigt"));
        EXPECT_FALSE(records[size_t(k)].text(lesson::QuestionSound).isEmpty()); // spoken
    }
    // "weight. Your weight is. weight." says more than "because".
    const QString sounds = folder.filePath(QStringLiteral("week1/"));
    EXPECT_GT(QFileInfo(sounds + QStringLiteral("02.wav")).size(),
              2 * QFileInfo(sounds + QStringLiteral("01.wav")).size());
    // The only warnings are the blanks of the word too short for three spellings.
    EXPECT_EQ(checked.warnings.size(), size_t(3));
    for (const auto& warning : checked.warnings)
        EXPECT_EQ(warning.record, 5);
}

TEST_F(SpellingCommand, MadeAnewSpeaksIntoTheOldSoundFiles)
{
    write(words, "because\nweight\n");
    ASSERT_EQ(make().status, kExitOk);
    write(words, "because\nfriend\n");
    const Outcome again = make(English, true);
    ASSERT_EQ(again.status, kExitOk) << again.err.toStdString();
    const QStringList sounds =
        QDir(folder.filePath(QStringLiteral("week1"))).entryList({QStringLiteral("*.wav")});
    EXPECT_EQ(sounds, QStringList({QStringLiteral("01.wav"), QStringLiteral("02.wav")}));
}

TEST_F(SpellingCommand, RefusesMoreWordsThanALessonHoldsWithTheCount)
{
    QByteArray list;
    for (int k = 0; k < 100; ++k)
        list += "word\n";
    write(words, list);
    const Outcome run = make();
    EXPECT_EQ(run.status, kExitRefused);
    EXPECT_TRUE(run.err.contains(QStringLiteral("holds 100 words")) &&
                run.err.contains(QStringLiteral("split")))
        << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(lessonPath));
}

TEST_F(SpellingCommand, SaysWhichDictionaryIsMissing)
{
    write(words, "Fahrrad\n");
    const Outcome run = make(German);
    EXPECT_EQ(run.status, kExitRefused);
    EXPECT_TRUE(run.err.contains(QStringLiteral("de_DE.dic")) &&
                run.err.contains(QStringLiteral("hunspell-de-de")))
        << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(lessonPath));
}

TEST_F(SpellingCommand, RefusesAWordLongerThanAnAnswer)
{
    write(words, "because\nantidisestablishmentarianism\n");
    const Outcome run = make();
    EXPECT_EQ(run.status, kExitRefused);
    EXPECT_TRUE(run.err.contains(QStringLiteral("week1.txt:2: antidisestablishmentarianism is longer")))
        << run.err.toStdString();
}

TEST(SpellingCommandLine, TakesTheFourLanguagesOnly)
{
    const Outcome run =
        quizlesson({QStringLiteral("spelling"), QStringLiteral("words.txt"), QStringLiteral("-o"),
                    QStringLiteral("out.les"), QStringLiteral("--language"), QStringLiteral("it")});
    EXPECT_EQ(run.status, kExitUsage);
    EXPECT_TRUE(run.err.contains(QStringLiteral("--language takes en, de, fr or es")));
}

} // namespace
