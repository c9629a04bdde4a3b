#include "common/lessoncheck.h"
#include "common/systemclock.h"
#include "common/translations.h"
#include "editor/texts.h"
#include "runner/core/texts.h"
#include "tests/lessontool/runquizlesson.h"
#include "tests/support/lessonbuilder.h"
#include "tests/support/rownames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

// A German translation of one text of each program and of the shared layer, made by lrelease as the
// build makes the real ones.
const char* const kGermanTs = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context><name>runner</name>
<message><source>&amp;Continue</source><translation>&amp;Weiter</translation></message>
</context>
<context><name>editor</name>
<message><source>Open File</source><translation>Datei öffnen</translation></message>
</context>
<context><name>quizlesson</name>
<message><source>a command is missing</source><translation>ein Befehl fehlt</translation></message>
<message><source>Question</source><translation>Frage</translation></message>
<message><source>Correct answer</source><translation>Richtige Antwort</translation></message>
<message><source>Wrong answer 1</source><translation>Falsche Antwort 1</translation></message>
<message><source>Wrong answer 2</source><translation>Falsche Antwort 2</translation></message>
<message><source>Wrong answer 3</source><translation>Falsche Antwort 3</translation></message>
</context>
<context><name>common</name>
<message numerus="yes"><source>%n question(s)</source>
<translation><numerusform>%n Frage</numerusform><numerusform>%n Fragen</numerusform></translation></message>
</context>
</TS>
)";

struct ShownText {
    const char* name;
    std::function<QString()> text;
    QString english;
    QString german;
};

void PrintTo(const ShownText& text, std::ostream* os)
{
    *os << text.name;
}

const ShownText kTexts[] = {
    {"RunnerMenu", runner::texts::continueCommand, QStringLiteral("&Continue"), QStringLiteral("&Weiter")},
    {"EditorDialog", editor::texts::openDialogTitle, QStringLiteral("Open File"),
     QStringLiteral("Datei öffnen")},
    {"QuizlessonMessage", [] { return quizlesson({}).err.section(QLatin1Char('\n'), 0, 0); },
     QStringLiteral("quizlesson: a command is missing"), QStringLiteral("quizlesson: ein Befehl fehlt")},
    {"SharedOne", [] { return lesson::questionsText(1); }, QStringLiteral("1 question"),
     QStringLiteral("1 Frage")},
    {"SharedMany", [] { return lesson::questionsText(12); }, QStringLiteral("12 questions"),
     QStringLiteral("12 Fragen")},
};

// A folder with the German translation, for the whole suite.
class GermanFolder : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_folder = new QTemporaryDir;
        const QString ts = s_folder->filePath(QStringLiteral("quizmaker_de.ts"));
        QFile file(ts);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kGermanTs);
        file.close();
        ASSERT_EQ(QProcess::execute(QStringLiteral(QUIZ_LRELEASE),
                                    {QStringLiteral("-silent"), ts, QStringLiteral("-qm"),
                                     s_folder->filePath(QStringLiteral("quizmaker_de.qm"))}),
                  0);
    }
    static void TearDownTestSuite()
    {
        delete s_folder;
        s_folder = nullptr;
    }
    // Back to the English the other tests of the process expect.
    void TearDown() override
    {
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
        common::installEnglishForms();
    }
    static std::optional<QLocale> install(const QStringList& languages)
    {
        return common::installTranslations(languages, s_folder->path());
    }

    static QTemporaryDir* s_folder;
};
QTemporaryDir* GermanFolder::s_folder = nullptr;

class Translations : public GermanFolder, public ::testing::WithParamInterface<ShownText> {};

TEST_P(Translations, GermanDesktopShowsGerman)
{
    ASSERT_TRUE(install({QStringLiteral("de-DE"), QStringLiteral("en-US")}));
    EXPECT_EQ(GetParam().text(), GetParam().german);
}

// English first, a language without a translation, or none at all: the texts as they always were.
TEST_P(Translations, EnglishOrUntranslatedShowsEnglish)
{
    const QStringList desktops[] = {{QStringLiteral("en-GB"), QStringLiteral("de-DE")},
                                    {QStringLiteral("fr-FR")},
                                    {QStringLiteral("C")},
                                    {}};
    for (const QStringList& languages : desktops) {
        EXPECT_FALSE(install(languages).has_value()) << languages.join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(GetParam().text(), GetParam().english) << languages.join(QLatin1Char(',')).toStdString();
        TearDown();
    }
}

INSTANTIATE_TEST_SUITE_P(, Translations, ::testing::ValuesIn(kTexts), support::RowName());

// The dialog buttons are Qt's (Debian's qt6-translations-l10n): German with the programs' German,
// English without it.
TEST_F(GermanFolder, QtsOwnTextsFollowTheProgramsLanguage)
{
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    install({QStringLiteral("fr-FR")});
    EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
    ASSERT_TRUE(install({QStringLiteral("de-DE")}));
    EXPECT_EQ(cancel(), QStringLiteral("Abbrechen"));
}

// A lesson exported with German column names comes back whole: the heading row is not a question.
TEST_F(GermanFolder, ALessonExportedInGermanImportsBackWhole)
{
    ASSERT_TRUE(install({QStringLiteral("de-DE")}));
    const support::TempLesson lesson(
        support::LessonBuilder()
            .header(QStringLiteral("Tiere"), QStringLiteral("20"), QString(), QString(), QStringLiteral("1"))
            .question(QStringLiteral("Hund"), QStringLiteral("dog"), QStringLiteral("cat"),
                      QStringLiteral("cow"), QStringLiteral("pig"), QStringLiteral("1"))
            .bytes());
    const Outcome exported = quizlesson({QStringLiteral("export"), lesson.path()});
    ASSERT_EQ(exported.status, 0) << qPrintable(exported.err);
    ASSERT_TRUE(exported.out.contains(QStringLiteral("Frage,Richtige Antwort"))) << qPrintable(exported.out);
    const QString csv = lesson.addFile(QStringLiteral("tiere.csv"), exported.out.toUtf8());
    const QString back = lesson.folder() + QStringLiteral("/back.txt");
    const Outcome imported = quizlesson({QStringLiteral("import"), csv, QStringLiteral("-o"), back});
    ASSERT_EQ(imported.status, 0) << qPrintable(imported.err);
    EXPECT_EQ(support::contentsOf(back), lesson.contents());
}

// Installed, the programs are in bin and the translations in share/quizmaker/translations; in the
// build tree each program is in a folder of its own beside translations.
TEST(TranslationsFolder, IsTheInstalledOneOrTheBuildTreesOne)
{
    QTemporaryDir prefix;
    ASSERT_TRUE(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    EXPECT_EQ(common::translationsFolder(bin), prefix.filePath(QStringLiteral("translations")));
    ASSERT_TRUE(QDir(prefix.path()).mkpath(QStringLiteral("share/quizmaker/translations")));
    EXPECT_EQ(common::translationsFolder(bin),
              prefix.filePath(QStringLiteral("share/quizmaker/translations")));
}

struct DatesCase {
    const char* name;
    std::optional<QLocale> shown;
    QLocale desktop;
    QString date; // 22 December 2026
};

void PrintTo(const DatesCase& c, std::ostream* os)
{
    *os << c.name;
}

class Dates : public ::testing::TestWithParam<DatesCase> {};

// The results window's date: as the desktop writes it, unless the texts are in another language.
TEST_P(Dates, FollowTheLanguageShown)
{
    const common::SystemClock clock(common::datesLocale(GetParam().shown, GetParam().desktop));
    EXPECT_EQ(clock.shortDate(QDate(2026, 12, 22)), GetParam().date);
}

INSTANTIATE_TEST_SUITE_P(
    , Dates,
    ::testing::Values(DatesCase{"EnglishOnAmericanFormats", std::nullopt, QLocale(QStringLiteral("en_US")),
                                QStringLiteral("12/22/26")},
                      DatesCase{"GermanOnAmericanFormats", QLocale(QStringLiteral("de_DE")),
                                QLocale(QStringLiteral("en_US")), QStringLiteral("22.12.26")},
                      DatesCase{"FrenchOnCanadianFrenchFormats", QLocale(QStringLiteral("fr_FR")),
                                QLocale(QStringLiteral("fr_CA")), QStringLiteral("2026-12-22")}),
    support::RowName());

struct WordsCase {
    const char* locale;
    const char* date; // 4 January 2027, a Monday
};

void PrintTo(const WordsCase& c, std::ostream* os)
{
    *os << c.locale;
}

class DateInWords : public ::testing::TestWithParam<WordsCase> {};

// A certificate's date: the month's name in the language, the weekday taken out wherever the
// language's long format puts it.
TEST_P(DateInWords, NamesTheMonthWithoutTheWeekday)
{
    const common::SystemClock clock{QLocale(QString::fromLatin1(GetParam().locale))};
    EXPECT_EQ(clock.dateInWords(QDate(2027, 1, 4)), QString::fromUtf8(GetParam().date));
}

INSTANTIATE_TEST_SUITE_P(
    , DateInWords,
    ::testing::Values(WordsCase{"en_GB", "4 January 2027"}, WordsCase{"en_US", "January 4, 2027"},
                      WordsCase{"de_DE", "4. Januar 2027"}, WordsCase{"fr_FR", "4 janvier 2027"},
                      WordsCase{"es_ES", "4 de enero de 2027"}, WordsCase{"ja_JP", "2027年1月4日"}),
    [](const auto& info) { return std::string(info.param.locale); });

} // namespace
