// Files as spreadsheets, vocabulary programs, Anki and Moodle write them, imported by the command
// and read back by the lesson layer.
#include "common/lessoncheck.h"
#include "lessontool/quizlesson.h"
#include "tests/lessontool/runquizlesson.h"
#include "tests/support/lessonbuilder.h"
#include "tests/support/rownames.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lessontool;

namespace {

using Questions = std::vector<QStringList>; // each: question, correct answer, three wrong answers

// A folder with the file to import and the lesson made from it.
class Folder {
public:
    QString write(const QString& name, const QByteArray& bytes) const
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }
    QString lesson() const { return m_dir.filePath(QStringLiteral("lesson.txt")); }
    Outcome import(const QString& name, const QByteArray& bytes, const QStringList& options = {}) const
    {
        return quizlesson(QStringList{QStringLiteral("import"), write(name, bytes), QStringLiteral("-o"),
                                      lesson(), QStringLiteral("--force")} +
                          options);
    }
    // The lesson as the runner reads it: the header and the questions' five texts.
    lesson::CheckedLesson checked() const
    {
        return lesson::checkLessonFile(lesson(), lesson::posixFileOps());
    }
    Questions questions() const
    {
        Questions read;
        const auto records = checked().records;
        for (size_t k = 1; k < records.size(); ++k) {
            QStringList texts;
            for (int slot : {lesson::Question, lesson::CorrectAnswer, lesson::WrongAnswer1,
                             lesson::WrongAnswer2, lesson::WrongAnswer3})
                texts << records[k].text(slot);
            read.push_back(texts);
        }
        return read;
    }

private:
    QTemporaryDir m_dir;
};

const Questions kTwoWords = {{QStringLiteral("Caf\u00E9"), QStringLiteral("coffee"), QStringLiteral("tea"),
                              QStringLiteral("milk"), QStringLiteral("water")},
                             {QStringLiteral("Pain; bread"), QStringLiteral("bread"),
                              QStringLiteral("5 \u20AC"), QStringLiteral("cake"), QStringLiteral("a, b")}};

struct SheetCase {
    const char* name;
    QByteArray csv;
    QStringList options;
};

void PrintTo(const SheetCase& c, std::ostream* out)
{
    *out << c.name;
}

class SpreadsheetCsv : public ::testing::TestWithParam<SheetCase> {};

// The same two questions, saved as spreadsheets save them.
TEST_P(SpreadsheetCsv, ImportsWhatTheTeacherHad)
{
    const Folder folder;
    const Outcome run = folder.import(QStringLiteral("sheet.csv"), GetParam().csv, GetParam().options);
    ASSERT_EQ(run.status, kExitOk) << qPrintable(run.err);
    EXPECT_EQ(folder.questions(), kTwoWords);
    EXPECT_TRUE(folder.checked().runs());
}

INSTANTIATE_TEST_SUITE_P(
    Import, SpreadsheetCsv,
    ::testing::Values(
        SheetCase{"LibreOfficeUtf8WithHeadingAndEmptyRows",
                  "Question,Answer,Wrong 1,Wrong 2,Wrong 3\n,,,,\nCaf\xC3\xA9,coffee,tea,milk,water\n,,,,\n"
                  "Pain; bread,bread,5 \xE2\x82\xAC,cake,\"a, b\"\n",
                  {}},
        SheetCase{"ExcelWindows1252CrLf",
                  "Caf\xE9,coffee,tea,milk,water\r\nPain; bread,bread,5 \x80,cake,\"a, b\"\r\n",
                  {}},
        SheetCase{"ExcelUtf8WithAMark",
                  "\xEF\xBB\xBFQUESTION,CORRECT,WRONG,WRONG,WRONG\r\nCaf\xC3\xA9,coffee,tea,milk,water\r\n"
                  "Pain; bread,bread,5 \xE2\x82\xAC,cake,\"a, b\"\r\n",
                  {}},
        SheetCase{"EuropeanSemicolons",
                  "question;answer;wrong;wrong;wrong\r\nCaf\xE9;coffee;tea;milk;water\r\n"
                  "\"Pain; bread\";bread;5 \x80;cake;a, b\r\n;;;;\r\n",
                  {}},
        SheetCase{"GnumericTabs",
                  "Caf\xC3\xA9\tcoffee\ttea\tmilk\twater\nPain; bread\tbread\t5 \xE2\x82\xAC\tcake\ta, b\n",
                  {}},
        SheetCase{"SeparatorSaid",
                  "Caf\xC3\xA9|coffee|tea|milk|water\nPain; bread|bread|5 \xE2\x82\xAC|cake|a, b\n",
                  {QStringLiteral("--separator"), QStringLiteral("|")}},
        SheetCase{"GermanHeading",
                  "Frage;Antwort;Falsch 1;Falsch 2;Falsch 3\r\nCaf\xE9;coffee;tea;milk;water\r\n"
                  "\"Pain; bread\";bread;5 \x80;cake;a, b\r\n",
                  {}},
        SheetCase{"FrenchExportsOwnHeading",
                  "Question,Bonne r\xC3\xA9ponse,Fausse r\xC3\xA9ponse 1,Fausse r\xC3\xA9ponse 2,Fausse "
                  "r\xC3\xA9ponse 3,Son de la question,Son de la bonne r\xC3\xA9ponse,Son de la fausse "
                  "r\xC3\xA9ponse 1,Son de la fausse r\xC3\xA9ponse 2,Son de la fausse r\xC3\xA9ponse 3\r\n"
                  "Caf\xC3\xA9,coffee,tea,milk,water\r\nPain; bread,bread,5 \xE2\x82\xAC,cake,\"a, b\"\r\n",
                  {}},
        SheetCase{"SpanishHeading",
                  "Preguntas\tRespuesta correcta\tIncorrecta\tIncorrecta\tIncorrecta\n"
                  "Caf\xC3\xA9\tcoffee\ttea\tmilk\twater\nPain; bread\tbread\t5 \xE2\x82\xAC\tcake\ta, b\n",
                  {}},
        SheetCase{
            "NotesColumnLeftOut",
            "Frage;Antwort;Falsch 1;Falsch 2;Falsch 3;Notizen\r\nCaf\xE9;coffee;tea;milk;water;ask Ann\r\n"
            "\"Pain; bread\";bread;5 \x80;cake;a, b\r\n",
            {QStringLiteral("--columns"), QStringLiteral("1,2,3,4,5")}},
        SheetCase{"ColumnsReordered",
                  "tea,coffee,Caf\xC3\xA9,water,milk\n5 \xE2\x82\xAC,bread,Pain; bread,\"a, b\",cake\n",
                  {QStringLiteral("--columns"), QStringLiteral("3,2,1,5,4")}},
        SheetCase{"HeadingSaid",
                  "Frage,Antwort,Falsch,Falsch,Falsch\nCaf\xC3\xA9,coffee,tea,milk,water\n"
                  "Pain; bread,bread,5 \xE2\x82\xAC,cake,\"a, b\"\n",
                  {QStringLiteral("--header")}}),
    support::RowName());

TEST(ImportFormats, SaysWhatItTookForAHeadingAndAnEncoding)
{
    const Folder folder;
    const Outcome run =
        folder.import(QStringLiteral("sheet.csv"), "Question;Answer;Wrong;Wrong;Wrong\r\nq\xE9;a;b;c;d\r\n");
    ASSERT_EQ(run.status, kExitOk) << qPrintable(run.err);
    EXPECT_TRUE(
        run.err.contains(QStringLiteral("sheet.csv: note: is not UTF-8 and was read as Windows-1252\n")))
        << qPrintable(run.err);
    EXPECT_TRUE(run.err.contains(QStringLiteral("sheet.csv:1:1: note: the first row names the columns")));

    // A first question that reads like a heading is kept when told so.
    ASSERT_EQ(folder
                  .import(QStringLiteral("sheet.csv"), "Question 1,Answer,Wrong,Wrong,Wrong\nq,a,b,c,d\n",
                          {QStringLiteral("--no-header")})
                  .status,
              kExitOk);
    EXPECT_EQ(folder.questions().size(), 2u);
}

struct RefusalCase {
    const char* name;
    const char* file;
    QByteArray bytes;
    QStringList options;
    const char* message; // after the file's name
};

void PrintTo(const RefusalCase& c, std::ostream* out)
{
    *out << c.name;
}

class Refusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, SaysWhereAndWritesNothing)
{
    const Folder folder;
    const Outcome run =
        folder.import(QString::fromLatin1(GetParam().file), GetParam().bytes, GetParam().options);
    EXPECT_EQ(run.status, kExitRefused);
    EXPECT_TRUE(run.err.contains(QLatin1Char('/') + QString::fromLatin1(GetParam().file) +
                                 QString::fromUtf8(GetParam().message)))
        << qPrintable(run.err);
    EXPECT_FALSE(QFile::exists(folder.lesson()));
}

QByteArray kvtml(const QByteArray& entries)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" "
           "\"http://edu.kde.org/kvtml/kvtml2.dtd\">\n<kvtml version=\"2.0\">\n"
           "<information><title>Animals</title></information>\n<entries>\n" +
           entries + "</entries>\n</kvtml>\n";
}

QByteArray kvtmlEntry(int id, const QByteArray& question, const QByteArray& answer,
                      const QByteArray& more = {})
{
    return "<entry id=\"" + QByteArray::number(id) + "\">\n<translation id=\"0\"><text>" + question +
           "</text></translation>\n<translation id=\"1\"><text>" + answer + "</text>" + more +
           "</translation>\n</entry>\n";
}

QByteArray hundredEntries()
{
    QByteArray entries;
    for (int k = 0; k < 100; ++k)
        entries += kvtmlEntry(k, "w" + QByteArray::number(k), "a" + QByteArray::number(k));
    return kvtml(entries);
}

// Elements nested 60,000 deep in a question's text: well within the size import reads.
QByteArray nestedEntry()
{
    const int depth = 60000;
    return kvtmlEntry(0, QByteArray("<b>").repeated(depth) + "dog" + QByteArray("</b>").repeated(depth),
                      "Hund");
}

// An entry with a hundred attributes, where the importer takes at most 64.
QByteArray crowdedEntry()
{
    QByteArray attributes;
    for (int k = 0; k < 100; ++k)
        attributes += " a" + QByteArray::number(k) + "=\"1\"";
    return "<entry" + attributes + "><translation id=\"0\"><text>dog</text></translation></entry>\n";
}

QByteArray aiken(int questions)
{
    QByteArray text;
    for (int k = 1; k <= questions; ++k)
        text += "Q" + QByteArray::number(k) + "?\nA) a\nB) b\nC) c\nD) d\nANSWER: B\n\n";
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Import, Refusal,
    ::testing::Values(
        RefusalCase{"CsvNotesColumn",
                    "sheet.csv",
                    "q,a,b,c,d,check this one\n",
                    {},
                    ":1:11: \"check this one\" is not the name of a WAV file"},
        RefusalCase{"CsvSemicolonsSaidToBeCommas",
                    "sheet.csv",
                    "q;a;b;c;d\n",
                    {QStringLiteral("--separator"), QStringLiteral("comma")},
                    ":1:1: this row has 1 fields separated by commas"},
        RefusalCase{"CsvSoundNameNeverCut",
                    "sheet.csv",
                    "q,a,b,c,d,sounds/a-long-name-here.wav\n",
                    {QStringLiteral("--truncate")},
                    ":1:11: \"sounds/a-long-name-here.wav\" is 27 characters long"},
        RefusalCase{
            "CsvUnknownSetting", "sheet.csv", "#titel: x\nq,a,b,c,d\n", {}, ":1:1: #titel is not a setting"},
        RefusalCase{"CsvTitleTooLong",
                    "sheet.csv",
                    "#title: A title of 21 letters\nq,a,b,c,d\n",
                    {},
                    ":1:1: \"A title of 21 letters\" is 21"},
        RefusalCase{"KvtmlTooLong",
                    "list.kvtml",
                    kvtml(kvtmlEntry(0, "a word far too long here", "x") + kvtmlEntry(1, "b", "y") +
                          kvtmlEntry(2, "c", "z") + kvtmlEntry(3, "d", "w")),
                    {},
                    ":7:21: \"a word far too long here\" is 24 characters long"},
        RefusalCase{"KvtmlMissingAnswer",
                    "list.kvtml",
                    kvtml("<entry id=\"0\"><translation id=\"0\"><text>dog</text></translation></entry>\n"),
                    {},
                    ":6:15: this entry has no translation 1 for its answer"},
        RefusalCase{"KvtmlHundredEntries",
                    "list.kvtml",
                    hundredEntries(),
                    {},
                    ":403:21: a lesson holds at most 99 questions"},
        RefusalCase{"KvtmlTooFewAnswersToDraw",
                    "list.kvtml",
                    kvtml(kvtmlEntry(0, "a", "x") + kvtmlEntry(1, "b", "y")),
                    {},
                    ":7:21: this entry needs wrong answers, but the file holds only 2 different answers"},
        RefusalCase{"KvtmlBrokenXml",
                    "list.kvtml",
                    kvtml("<entry id=\"0\"><translation id=\"0\"><text>dog</txet>"),
                    {},
                    ":6:51: Opening and ending tag mismatch"},
        RefusalCase{"KvtmlNestedTooDeep",
                    "list.kvtml",
                    kvtml(nestedEntry()),
                    {},
                    ":7:111: the elements here are nested more than 32 deep"},
        RefusalCase{"KvtmlCrowdedElement",
                    "list.kvtml",
                    kvtml(crowdedEntry()),
                    {},
                    ":6:513: this element has more than 64 attributes"},
        // LibreOffice's Windows-1252 export writes the last byte of a character it lacks.
        RefusalCase{"CsvControlForAnApostrophe",
                    "sheet.csv",
                    "q,It\x19s,b,c,d\n",
                    {},
                    ":1:5: the control character U+0019 here is probably \"\xE2\x80\x99\" (U+2019)"},
        RefusalCase{"CsvControlInAQuotedField",
                    "sheet.csv",
                    "q,\"say \"\"hi\"\"\x14\",b,c,d\n",
                    {},
                    ":1:14: the control character U+0014 here is probably \"\xE2\x80\x94\" (U+2014)"},
        RefusalCase{"CsvTabInAField",
                    "sheet.csv",
                    "q,a\tb,c,d,e\n",
                    {},
                    ":1:4: the control character U+0009 here cannot be stored in a lesson (--blank-controls"},
        RefusalCase{"AnkiControl",
                    "notes.txt",
                    "#separator:tab\nq\tIt\x19s\tb\tc\td\n",
                    {},
                    ":2:5: the control character U+0019"},
        RefusalCase{"CsvColumnZero",
                    "sheet.csv",
                    "q,a,b,c,d\n",
                    {QStringLiteral("--columns"), QStringLiteral("0,1,2,3,4")},
                    ":1:1: --columns takes the columns of a CSV file from 1"},
        RefusalCase{"KvtmlFiveColumns",
                    "list.kvtml",
                    kvtml(kvtmlEntry(0, "a", "x")),
                    {QStringLiteral("--columns"), QStringLiteral("1,2,3,4,5")},
                    ":1:1: --columns takes the columns of a CSV file from 1"},
        RefusalCase{"KvtmlAsked",
                    "list.txt",
                    "q,a,b,c,d\n",
                    {QStringLiteral("--from"), QStringLiteral("kvtml")},
                    ":1:2: this is not a KVTML 2 word list"},
        RefusalCase{"AnkiThreeFields",
                    "notes.txt",
                    "#separator:tab\n#html:true\nq\ta\tb\n",
                    {},
                    ":3:1: this note has 3 fields"},
        RefusalCase{"AnkiTooLong",
                    "notes.txt",
                    "#separator:tab\nq\t<b>an answer of many letters</b>\tb\tc\td\n",
                    {},
                    ":2:3: \"an answer of many letters\" is 25"},
        RefusalCase{"AikenThreeAnswers",
                    "quiz.txt",
                    "Q?\nA) a\nB) b\nC) c\nANSWER: A\n",
                    {QStringLiteral("--strict")},
                    ":1:1: this question has 3 answers"},
        RefusalCase{"AikenMissingAnswer",
                    "quiz.txt",
                    aiken(1) + "Q?\nA) a\nB) b\nC) c\nD) d\nQ2?\n",
                    {QStringLiteral("--strict")},
                    ":13:1: the question that starts on line 8 has no \"ANSWER: X\""},
        RefusalCase{"AikenAnswerNotAChoice",
                    "quiz.txt",
                    "Q?\nA) a\nB) b\nC) c\nD) d\nANSWER: E\n",
                    {QStringLiteral("--strict")},
                    ":6:9: \"E\" is not one of the answers"},
        RefusalCase{"AikenTooLong",
                    "quiz.txt",
                    "Q?\nA) a\nB) an answer of many letters\nC) c\nD) d\nANSWER: A\n",
                    {QStringLiteral("--strict")},
                    ":3:4: \"an answer of many letters\""},
        RefusalCase{"AikenControl",
                    "quiz.txt",
                    "Q?\nA) It\x19s\nB) b\nC) c\nD) d\nANSWER: A\n",
                    {QStringLiteral("--strict")},
                    ":2:6: the control character U+0019"},
        RefusalCase{"AikenHundredQuestions",
                    "quiz.txt",
                    aiken(100),
                    {},
                    ":694:1: a lesson holds at most 99 questions"}),
    support::RowName());

TEST(ImportFormats, KvtmlTakesItsChoicesOrDrawsThemReproducibly)
{
    const Folder folder;
    const QByteArray list =
        kvtml(kvtmlEntry(0, "dog", "Hund",
                         "<multiplechoice><choice>Katze</choice><choice>Maus</choice><choice>Hund</choice>"
                         "<choice>Pferd</choice></multiplechoice>") +
              kvtmlEntry(1, "cat", "Katze") + kvtmlEntry(2, "mouse", "Maus") +
              kvtmlEntry(3, "horse", "Pferd") + kvtmlEntry(4, "bird", "Vogel"));
    const Outcome run =
        folder.import(QStringLiteral("animals.kvtml"), list, {QStringLiteral("--seed"), QStringLiteral("7")});
    ASSERT_EQ(run.status, kExitOk) << qPrintable(run.err);
    EXPECT_TRUE(
        run.err.contains(QStringLiteral("note: wrong answers of 4 questions drawn from the other entries; "
                                        "--seed 7 draws the same again")))
        << qPrintable(run.err);
    EXPECT_EQ(folder.checked().records.front().text(lesson::Title), QStringLiteral("Animals"));
    const Questions first = folder.questions();
    ASSERT_EQ(first.size(), 5u);
    EXPECT_EQ(first[0], (QStringList{QStringLiteral("dog"), QStringLiteral("Hund"), QStringLiteral("Katze"),
                                     QStringLiteral("Maus"), QStringLiteral("Pferd")}));
    const QStringList answers = {QStringLiteral("Hund"), QStringLiteral("Katze"), QStringLiteral("Maus"),
                                 QStringLiteral("Pferd"), QStringLiteral("Vogel")};
    for (const QStringList& question : first) {
        const QStringList four = question.mid(1);
        EXPECT_EQ(QSet<QString>(four.begin(), four.end()).size(), 4) << qPrintable(question.join(u','));
        for (const QString& answer : four)
            EXPECT_TRUE(answers.contains(answer)) << qPrintable(answer);
    }
    ASSERT_EQ(
        folder.import(QStringLiteral("animals.kvtml"), list, {QStringLiteral("--seed"), QStringLiteral("7")})
            .status,
        kExitOk);
    EXPECT_EQ(folder.questions(), first) << "the same seed draws the same";

    // The other way round, with a title of the teacher's own.
    ASSERT_EQ(folder
                  .import(QStringLiteral("animals.kvtml"), list,
                          {QStringLiteral("--columns"), QStringLiteral("1,0"), QStringLiteral("--title"),
                           QStringLiteral("Tiere")})
                  .status,
              kExitOk);
    EXPECT_EQ(folder.questions()[1][0], QStringLiteral("Katze"));
    EXPECT_EQ(folder.questions()[1][1], QStringLiteral("cat"));
    EXPECT_EQ(folder.checked().records.front().text(lesson::Title), QStringLiteral("Tiere"));
}

TEST(ImportFormats, AnkiTextLosesItsHtmlAndKeepsWavSoundsBesideIt)
{
    const Folder folder;
    folder.write(QStringLiteral("dog.wav"), QByteArray(100, 'x'));
    folder.write(QStringLiteral("cat.mp3"), QByteArray(100, 'x'));
    const Outcome run = folder.import(QStringLiteral("deck.txt"),
                                      "#separator:tab\n#html:true\n#notetype column:1\n#tags column:4\n"
                                      "Basic\t<b>dog</b>[sound:dog.wav]\tHund&nbsp;&amp; Co\tanimal\n"
                                      "Basic\tcat [sound:cat.mp3]\t<div>Katze</div>\t\n"
                                      "Basic\tq\ta<br>b\t\n"
                                      "Basic\tr\t&lt;c&gt;\t\n",
                                      {QStringLiteral("--seed"), QStringLiteral("1")});
    ASSERT_EQ(run.status, kExitOk) << qPrintable(run.err);
    const Questions questions = folder.questions();
    ASSERT_EQ(questions.size(), 4u);
    EXPECT_EQ(questions[0][0], QStringLiteral("dog"));
    EXPECT_EQ(questions[0][1], QStringLiteral("Hund\u00A0& Co"));
    EXPECT_EQ(questions[1][0], QStringLiteral("cat"));
    EXPECT_EQ(questions[1][1], QStringLiteral("Katze"));
    EXPECT_EQ(questions[2][1], QStringLiteral("a\r\nb"));
    EXPECT_EQ(questions[3][1], QStringLiteral("<c>"));
    const auto records = folder.checked().records;
    EXPECT_EQ(records[1].text(lesson::QuestionSound), QStringLiteral("dog.wav"));
    EXPECT_EQ(records[2].text(lesson::QuestionSound), QString()) << "not a WAV file";
}

// A field of two WAV sounds keeps the first, as a slot holds one, and loses both from its text.
TEST(ImportFormats, AnkiTextKeepsTheFirstOfTwoSounds)
{
    const Folder folder;
    folder.write(QStringLiteral("bark.wav"), QByteArray(100, 'x'));
    folder.write(QStringLiteral("woof.wav"), QByteArray(100, 'x'));
    const Outcome run =
        folder.import(QStringLiteral("deck.txt"),
                      "#separator:tab\n#html:true\n"
                      "[sound:bark.wav]dog[sound:woof.wav]\tHund\ncat\tKatze\ncow\tKuh\npig\tSchwein\n",
                      {QStringLiteral("--seed"), QStringLiteral("1")});
    ASSERT_EQ(run.status, kExitOk) << qPrintable(run.err);
    EXPECT_EQ(folder.questions().at(0).at(0), QStringLiteral("dog"));
    EXPECT_EQ(folder.checked().records.at(1).text(lesson::QuestionSound), QStringLiteral("bark.wav"));
}

TEST(ImportFormats, BlankControlsStoresABlankWhereTheEditorRefusesAControlCharacter)
{
    const Folder folder;
    const Outcome run = folder.import(
        QStringLiteral("sheet.csv"),
        "#title: A\x01"
        "B\nq,It\x19s,a\tb,c,d\n",
        {QStringLiteral("--blank-controls"), QStringLiteral("--help-text"), QStringLiteral("x\x02y")});
    ASSERT_EQ(run.status, kExitOk) << qPrintable(run.err);
    EXPECT_EQ(folder.questions(),
              (Questions{{QStringLiteral("q"), QStringLiteral("It s"), QStringLiteral("a b"),
                          QStringLiteral("c"), QStringLiteral("d")}}));
    EXPECT_EQ(folder.checked().records.front().text(lesson::Title), QStringLiteral("A B"));
    EXPECT_EQ(folder.checked().records.front().text(lesson::Help1), QStringLiteral("x y"));
}

// A first question that reads like a row of column names is a question all the same.
TEST(ImportFormats, AikenQuizTakesTheLetteredAnswer)
{
    const Folder folder;
    const Outcome run =
        folder.import(QStringLiteral("quiz.txt"),
                      "Which question?\nA) Right question\nB) Wrong answer\nC) Sound\n"
                      "D) Correct\nANSWER: A\n\nWhat is 2+2?\r\nA. 3\r\nB. 4\r\nC. 5\r\nD. 22\r\n"
                      "ANSWER: B\r\n\r\nCapital of France?\nA) Lyon\nB) Nice\nC) "
                      "Lille\nD) Paris\nANSWER: D\n");
    ASSERT_EQ(run.status, kExitOk) << qPrintable(run.err);
    Questions questions = folder.questions();
    ASSERT_EQ(questions.size(), 3u);
    EXPECT_EQ(questions.front()[0], QStringLiteral("Which question?"));
    questions.erase(questions.begin());
    EXPECT_EQ(questions,
              (Questions{{QStringLiteral("What is 2+2?"), QStringLiteral("4"), QStringLiteral("3"),
                          QStringLiteral("5"), QStringLiteral("22")},
                         {QStringLiteral("Capital of France?"), QStringLiteral("Paris"),
                          QStringLiteral("Lyon"), QStringLiteral("Nice"), QStringLiteral("Lille")}}));
}

struct AikenCase {
    const char* name;
    QByteArray quiz;
    QStringList options;
    int status;
    Questions questions; // what the lesson holds
    QStringList listed;  // lines of the complaints, after the file's name
};

void PrintTo(const AikenCase& c, std::ostream* out)
{
    *out << c.name;
}

class AikenQuiz : public ::testing::TestWithParam<AikenCase> {};

// The questions that fit are taken; each one left out is listed with its line and why, and the exit
// status says so.
TEST_P(AikenQuiz, TakesWhatFitsAndListsTheRest)
{
    const AikenCase& c = GetParam();
    const Folder folder;
    const Outcome run = folder.import(QStringLiteral("quiz.txt"), c.quiz, c.options);
    EXPECT_EQ(run.status, c.status) << qPrintable(run.err);
    for (const QString& line : c.listed)
        EXPECT_TRUE(run.err.contains(QStringLiteral("/quiz.txt") + line + QLatin1Char('\n')))
            << qPrintable(run.err);
    EXPECT_EQ(run.err.count(QLatin1Char('\n')), c.listed.size()) << qPrintable(run.err);
    if (c.questions.empty())
        EXPECT_FALSE(QFile::exists(folder.lesson()));
    else
        EXPECT_EQ(folder.questions(), c.questions);
}

const QStringList kCapital = {QStringLiteral("Capital of France?"), QStringLiteral("Paris"),
                              QStringLiteral("Lyon"), QStringLiteral("Nice"), QStringLiteral("Lille")};
const QByteArray kCapitalQuiz = "Capital of France?\nA) Lyon\nB) Nice\nC) Lille\nD) Paris\nANSWER: D\n";
// Moodle's own example: the second question has six answers.
const QByteArray kMoodleExample = "What is the answer?\nA. Is it this one?\nB. Maybe this one?\n"
                                  "C. Possibly this?\nD. Must be this one!\nANSWER: D\n\n"
                                  "Which LMS has most?\nA) Moodle\nB) ATutor\nC) Claroline\nD) Blackboard\n"
                                  "E) WebCT\nF) Ilias\nANSWER: A\n";

INSTANTIATE_TEST_SUITE_P(
    Import, AikenQuiz,
    ::testing::Values(
        AikenCase{
            "MoodleExample",
            kMoodleExample,
            {},
            kExitLeftOut,
            {{QStringLiteral("What is the answer?"), QStringLiteral("Must be this one!"),
              QStringLiteral("Is it this one?"), QStringLiteral("Maybe this one?"),
              QStringLiteral("Possibly this?")}},
            {QStringLiteral(":8:1: left out: this question has 6 answers, but a lesson's question has 4 "
                            "(A to D)")}},
        AikenCase{
            "MoodleExampleStrict",
            kMoodleExample,
            {QStringLiteral("--strict")},
            kExitRefused,
            {},
            {QStringLiteral(":8:1: this question has 6 answers, but a lesson's question has 4 (A to D)")}},
        // Taken in the order written, "c" would be marked right where the teacher meant "b".
        AikenCase{
            "LettersOutOfOrder",
            "Pick b\nA) a\nC) c\nB) b\nD) d\nANSWER: B\n\n" + kCapitalQuiz,
            {},
            kExitLeftOut,
            {kCapital},
            {QStringLiteral(":3:1: left out: the answers go A, B, C, D, but this one is C where B belongs")}},
        AikenCase{
            "LastLetterOutOfOrder",
            "Pick a\nA) a\nB) b\nC) c\nE) d\nANSWER: A\n\n" + kCapitalQuiz,
            {},
            kExitLeftOut,
            {kCapital},
            {QStringLiteral(":5:1: left out: the answers go A, B, C, D, but this one is E where D belongs")}},
        AikenCase{"AnswerInEitherCase",
                  "Pick b\nA) a\nB) b\nC) c\nD) d\nanswer: b\n\nPick a\nA) a\nB) b\nC) c\nD) d\nANSWER: a\n",
                  {},
                  kExitOk,
                  {{QStringLiteral("Pick b"), QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("c"),
                    QStringLiteral("d")},
                   {QStringLiteral("Pick a"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                    QStringLiteral("d")}},
                  {}},
        AikenCase{
            "TrueFalseAndTooLongAmongGoodOnes",
            "The sky is blue.\nA) True\nB) False\nANSWER: A\n\n" + kCapitalQuiz +
                "\nPick one\nA) a\nB) an answer of many letters\nC) c\nD) d\nANSWER: A\n",
            {},
            kExitLeftOut,
            {kCapital},
            {QStringLiteral(":1:1: left out: this is a True/False question, but a lesson's question has 4 "
                            "answers (A to D)"),
             QStringLiteral(":15:4: left out: \"an answer of many letters\" is 25 characters long, but a "
                            "field keeps 20 (a line break counts two); --truncate keeps the first 20")}},
        AikenCase{
            "NothingFits",
            "Q?\nA) a\nB) b\nANSWER: A\n",
            {},
            kExitRefused,
            {},
            {QStringLiteral(":1:1: left out: this question has 2 answers, but a lesson's question has 4 "
                            "(A to D)"),
             QStringLiteral(": holds no questions")}}),
    support::RowName());

struct HeaderCase {
    const char* name;
    QString title, fontSize, introduction, help;
    QString unread; // in the slots the runner never reads: the second introduction and a help sound
};

void PrintTo(const HeaderCase& c, std::ostream* out)
{
    *out << c.name;
}

class HeaderRoundTrip : public ::testing::TestWithParam<HeaderCase> {};

// Export, then import with no options: the same bytes, header record included.
TEST_P(HeaderRoundTrip, ExportThenImportGivesTheSameBytes)
{
    const HeaderCase& c = GetParam();
    lesson::LessonRecord header =
        support::LessonBuilder()
            .header(c.title, c.fontSize, c.introduction, c.help, QStringLiteral("1"))
            .records()[0];
    header.setText(lesson::Introduction2, c.unread);
    header.setText(lesson::Help1Sound, c.unread);
    const support::TempLesson lesson =
        support::LessonBuilder()
            .record(header)
            .question(QStringLiteral("Q"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                      QStringLiteral("d"), QStringLiteral("1"))
            .write();
    const Folder folder;
    const QString csv = folder.write(QStringLiteral("lesson.csv"), {});
    ASSERT_EQ(quizlesson({QStringLiteral("export"), lesson.path(), QStringLiteral("-o"), csv,
                          QStringLiteral("--force")})
                  .status,
              kExitOk);
    const Outcome run = quizlesson({QStringLiteral("import"), csv, QStringLiteral("-o"), folder.lesson()});
    ASSERT_EQ(run.status, kExitOk) << qPrintable(run.err);
    EXPECT_EQ(support::contentsOf(folder.lesson()), lesson.contents());
}

INSTANTIATE_TEST_SUITE_P(
    Export, HeaderRoundTrip,
    ::testing::Values(HeaderCase{"Plain", QStringLiteral("Spelling"), QStringLiteral("20"),
                                 QStringLiteral("Find it."), QStringLiteral("Press Q."), QString()},
                      HeaderCase{"TwentyCharacters", QStringLiteral("abcdefghijklmnopqrst"),
                                 QStringLiteral("12.5"), QStringLiteral("12345678901234567890"),
                                 QStringLiteral("#help: not a setting"), QString()},
                      HeaderCase{"LineBreaks", QStringLiteral("  Leading blanks"), QStringLiteral("20"),
                                 QStringLiteral("one\r\ntwo\r\nthree"), QStringLiteral("a\\nb\r\n\"c\", d;"),
                                 QString()},
                      HeaderCase{"Blank", QString(), QStringLiteral("20"), QString(), QString(), QString()},
                      HeaderCase{"SlotsTheRunnerNeverReads", QStringLiteral("T"), QStringLiteral("20"),
                                 QString(), QString(), QStringLiteral("kept\r\nas well")}),
    support::RowName());

struct CellCase {
    const char* name;
    QStringList texts;    // the question's five texts
    const char* exported; // its row in the export
    const char* raw;      // its row in the export with --raw
};

void PrintTo(const CellCase& c, std::ostream* out)
{
    *out << c.name;
}

class CellRoundTrip : public ::testing::TestWithParam<CellCase> {};

// A spreadsheet shows the exported cells as text, and import gives the lesson's bytes again.
TEST_P(CellRoundTrip, ExportGuardsFormulasAndImportGivesTheSameBytes)
{
    const CellCase& c = GetParam();
    const support::TempLesson lesson =
        support::LessonBuilder()
            .header(QStringLiteral("Cells"), QStringLiteral("20"), QString(), QString(), QStringLiteral("1"))
            .question(c.texts[0], c.texts[1], c.texts[2], c.texts[3], c.texts[4], QStringLiteral("1"))
            .write();
    const Folder folder;
    const QString csv = folder.write(QStringLiteral("lesson.csv"), {});
    ASSERT_EQ(quizlesson({QStringLiteral("export"), lesson.path(), QStringLiteral("-o"), csv,
                          QStringLiteral("--force")})
                  .status,
              kExitOk);
    EXPECT_TRUE(support::contentsOf(csv).contains("\r\n" + QByteArray(c.exported) + "\r\n"))
        << support::contentsOf(csv).toStdString();
    const Outcome run = quizlesson({QStringLiteral("import"), csv, QStringLiteral("-o"), folder.lesson()});
    ASSERT_EQ(run.status, kExitOk) << qPrintable(run.err);
    EXPECT_EQ(support::contentsOf(folder.lesson()), lesson.contents());

    const Outcome raw = quizlesson({QStringLiteral("export"), lesson.path(), QStringLiteral("--raw")});
    ASSERT_EQ(raw.status, kExitOk) << qPrintable(raw.err);
    EXPECT_TRUE(raw.out.contains(QStringLiteral("\r\n") + QString::fromUtf8(c.raw) + QStringLiteral("\r\n")))
        << qPrintable(raw.out);
}

INSTANTIATE_TEST_SUITE_P(
    Export, CellRoundTrip,
    ::testing::Values(CellCase{"Formulas",
                               {QStringLiteral("=1+1"), QStringLiteral("+49 30 1234"), QStringLiteral("-5"),
                                QStringLiteral("@home"), QStringLiteral("=HYPERLINK(\"x\";\"y\")")},
                               "'=1+1,'+49 30 1234,'-5,'@home,\"'=HYPERLINK(\"\"x\"\";\"\"y\"\")\"",
                               "=1+1,+49 30 1234,-5,@home,\"=HYPERLINK(\"\"x\"\";\"\"y\"\")\""},
                      CellCase{"Apostrophes",
                               {QStringLiteral("'=quoted"), QStringLiteral("''@twice"),
                                QStringLiteral("'plain"), QStringLiteral("'"), QStringLiteral("a'=b")},
                               "''=quoted,'''@twice,'plain,',a'=b",
                               "'=quoted,''@twice,'plain,',a'=b"}),
    support::RowName());

} // namespace
