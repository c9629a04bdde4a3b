// Lessons out to Moodle as GIFT and Moodle XML, and Moodle's GIFT back into lessons.
#include "common/lessoncheck.h"
#include "common/soundfilelookup.h"
#include "lessontool/quizlesson.h"
#include "tests/lessontool/runquizlesson.h"
#include "tests/support/lessonbuilder.h"
#include "tests/support/rownames.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>

using namespace lessontool;
using lesson::LessonRecord;

namespace {

constexpr int kTextSlots[] = {lesson::Question, lesson::CorrectAnswer, lesson::WrongAnswer1,
                              lesson::WrongAnswer2, lesson::WrongAnswer3};

struct MoodleFile {
    QString name;
    QString path;
    QString encoding;
    QByteArray bytes;
};
struct MoodleText {
    QString format;
    QString html;
    std::vector<MoodleFile> files;
};
struct MoodleQuestion {
    QString type;
    QString category;
    QString single;
    QString shuffleAnswers;
    MoodleText text;
    std::vector<std::pair<QString, MoodleText>> answers; // fraction, text
};

// A text element's format, its text and the files that go with it, read to its end tag.
MoodleText readText(QXmlStreamReader& xml)
{
    MoodleText text{xml.attributes().value(QStringLiteral("format")).toString(), {}, {}};
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("text")) {
            text.html = xml.readElementText();
        } else if (xml.name() == QLatin1String("file")) {
            const auto attributes = xml.attributes();
            MoodleFile file{attributes.value(QStringLiteral("name")).toString(),
                            attributes.value(QStringLiteral("path")).toString(),
                            attributes.value(QStringLiteral("encoding")).toString(),
                            {}};
            file.bytes = QByteArray::fromBase64(xml.readElementText().toLatin1());
            text.files.push_back(file);
        } else {
            xml.skipCurrentElement();
        }
    }
    return text;
}

// The questions of a Moodle XML file as Moodle's import reads them; a failure when it is not XML.
std::vector<MoodleQuestion> readMoodleXml(const QByteArray& bytes)
{
    QXmlStreamReader xml(bytes);
    std::vector<MoodleQuestion> questions;
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("quiz")) {
        ADD_FAILURE() << "no <quiz>";
        return questions;
    }
    while (xml.readNextStartElement()) {
        MoodleQuestion question;
        question.type = xml.attributes().value(QStringLiteral("type")).toString();
        while (xml.readNextStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("category")) {
                xml.readNextStartElement();
                question.category = xml.readElementText();
                xml.skipCurrentElement();
            } else if (name == QLatin1String("questiontext")) {
                question.text = readText(xml);
            } else if (name == QLatin1String("single")) {
                question.single = xml.readElementText();
            } else if (name == QLatin1String("shuffleanswers")) {
                question.shuffleAnswers = xml.readElementText();
            } else if (name == QLatin1String("answer")) {
                const QString fraction = xml.attributes().value(QStringLiteral("fraction")).toString();
                question.answers.emplace_back(fraction, readText(xml));
            } else {
                xml.skipCurrentElement();
            }
        }
        questions.push_back(question);
    }
    EXPECT_FALSE(xml.hasError()) << qPrintable(xml.errorString()) << " at line " << xml.lineNumber();
    return questions;
}

QString samplePath(const char* name)
{
    return QStringLiteral(QUIZ_SAMPLE_LESSON_DIR "/") + QString::fromLatin1(name);
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Outcome exportTo(const QString& lesson, const char* format, const QString& output)
{
    return quizlesson({QStringLiteral("export"), lesson, QStringLiteral("--to"), QString::fromLatin1(format),
                       QStringLiteral("-o"), output});
}

class SampleToMoodle : public ::testing::TestWithParam<const char*> {};

// What Moodle takes in: the GIFT file read back by the GIFT import gives every text of the lesson.
TEST_P(SampleToMoodle, GiftImportsBackToTheSameTexts)
{
    QTemporaryDir dir;
    const QString gift = dir.filePath(QStringLiteral("lesson.gift"));
    const QString lesson = dir.filePath(QStringLiteral("lesson.txt"));
    const Outcome exported = exportTo(samplePath(GetParam()), "gift", gift);
    ASSERT_EQ(exported.status, kExitOk) << qPrintable(exported.err);
    const Outcome imported = quizlesson({QStringLiteral("import"), gift, QStringLiteral("-o"), lesson});
    ASSERT_EQ(imported.status, kExitOk) << qPrintable(imported.err);
    EXPECT_EQ(imported.err.toStdString(), "") << "told GIFT by its content, and nothing left out";

    const auto original = lesson::checkLessonFile(samplePath(GetParam()), lesson::posixFileOps()).records;
    const bool sounds = std::any_of(original.begin() + 1, original.end(), [](const LessonRecord& record) {
        return !record.text(lesson::QuestionSound).isEmpty();
    });
    EXPECT_EQ(exported.err.toStdString(),
              sounds ? QStringLiteral(
                           "quizlesson: %1: note: GIFT carries no sound files, so the lesson's stay behind; "
                           "--to moodle-xml takes them along\n")
                           .arg(samplePath(GetParam()))
                           .toStdString()
                     : std::string());
    const auto read = lesson::checkLessonFile(lesson, lesson::posixFileOps()).records;
    ASSERT_EQ(read.size(), original.size());
    EXPECT_EQ(read.front().text(lesson::Title), original.front().text(lesson::Title)) << "from the category";
    for (size_t k = 1; k < original.size(); ++k) {
        for (const int slot : kTextSlots)
            EXPECT_EQ(read[k].text(slot), original[k].text(slot)) << "question " << k << ", slot " << slot;
    }
}

// Moodle XML as Moodle's reader takes it: the category, a single-answer multiple-choice question
// with shuffled answers for each question, the right answer at 100 and the others at 0, and each
// question's sound file inside it, byte for byte.
TEST_P(SampleToMoodle, MoodleXmlHoldsEveryQuestionAndItsSound)
{
    QTemporaryDir dir;
    const QString xmlPath = dir.filePath(QStringLiteral("lesson.xml"));
    const Outcome exported = exportTo(samplePath(GetParam()), "moodle-xml", xmlPath);
    ASSERT_EQ(exported.status, kExitOk) << qPrintable(exported.err);
    EXPECT_EQ(exported.err.toStdString(), "") << "every sound file found";

    const auto records = lesson::checkLessonFile(samplePath(GetParam()), lesson::posixFileOps()).records;
    const std::vector<MoodleQuestion> questions = readMoodleXml(contents(xmlPath));
    ASSERT_EQ(questions.size(), records.size());
    EXPECT_EQ(questions.front().type, QStringLiteral("category"));
    EXPECT_EQ(questions.front().category,
              QStringLiteral("$course$/top/") + records.front().text(lesson::Title));
    for (size_t k = 1; k < records.size(); ++k) {
        const MoodleQuestion& question = questions[k];
        const LessonRecord& record = records[k];
        EXPECT_EQ(question.type, QStringLiteral("multichoice"));
        EXPECT_EQ(question.single, QStringLiteral("true"));
        EXPECT_EQ(question.shuffleAnswers, QStringLiteral("true"));
        EXPECT_EQ(question.text.format, QStringLiteral("html"));
        EXPECT_TRUE(question.text.html.startsWith(record.text(lesson::Question)))
            << qPrintable(question.text.html);
        ASSERT_EQ(question.answers.size(), 4u);
        for (size_t a = 0; a < 4; ++a) {
            EXPECT_EQ(question.answers[a].first, a == 0 ? QStringLiteral("100") : QStringLiteral("0"));
            EXPECT_EQ(question.answers[a].second.html, record.text(kTextSlots[a + 1]));
        }
        const QString sound = record.text(lesson::QuestionSound);
        if (sound.isEmpty()) {
            EXPECT_TRUE(question.text.files.empty());
            continue;
        }
        const auto soundPath = lesson::locateSoundFile(sound, QStringLiteral(QUIZ_SAMPLE_LESSON_DIR));
        ASSERT_TRUE(soundPath) << qPrintable(sound);
        ASSERT_EQ(question.text.files.size(), 1u) << "question " << k;
        const MoodleFile& file = question.text.files.front();
        EXPECT_EQ(file.name, soundPath->section(QLatin1Char('/'), -1));
        EXPECT_EQ(file.path, QStringLiteral("/"));
        EXPECT_EQ(file.encoding, QStringLiteral("base64"));
        EXPECT_EQ(file.bytes, contents(*soundPath));
        EXPECT_TRUE(question.text.html.contains(QStringLiteral("src=\"@@PLUGINFILE@@/") + file.name + '"'))
            << qPrintable(question.text.html);
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, SampleToMoodle,
                         ::testing::Values("spelling.txt", "arithmetic.txt", "antonyms.txt"),
                         [](const auto& info) {
                             return QString::fromLatin1(info.param).section('.', 0, 0).toStdString();
                         });

struct SpecialCase {
    const char* name;
    QString text;   // the slot's text, as the lesson holds it
    QString gift;   // as GIFT writes it
    QString html;   // as Moodle XML's text holds it, once read as XML
    QString back{}; // as the GIFT import gives it back, where it is not the slot's text
};

void PrintTo(const SpecialCase& c, std::ostream* out)
{
    *out << c.name;
}

const SpecialCase kSpecials[] = {
    {"tilde_and_equals", QStringLiteral("a~b=c"), QStringLiteral("a\\~b\\=c"), QStringLiteral("a~b=c")},
    {"hash_and_braces", QStringLiteral("#{x}"), QStringLiteral("\\#\\{x\\}"), QStringLiteral("#{x}")},
    {"colons_as_a_title", QStringLiteral("::a::b"), QStringLiteral("\\:\\:a\\:\\:b"),
     QStringLiteral("::a::b")},
    {"backslash", QStringLiteral("C:\\n"), QStringLiteral("C\\:\\\\n"), QStringLiteral("C:\\n")},
    {"html_characters", QStringLiteral("a<b & c>d"), QStringLiteral("a&lt;b &amp; c&gt;d"),
     QStringLiteral("a&lt;b &amp; c&gt;d")},
    {"arrow_of_matching", QStringLiteral("x->y"), QStringLiteral("x-&gt;y"), QStringLiteral("x-&gt;y")},
    {"cdata_end", QStringLiteral("a]]>b"), QStringLiteral("a]]&gt;b"), QStringLiteral("a]]&gt;b")},
    {"comment_start", QStringLiteral("// no"), QStringLiteral("// no"), QStringLiteral("// no")},
    {"percent_first", QStringLiteral("%5% off"), QStringLiteral("%5% off"), QStringLiteral("%5% off")},
    {"control_character", QStringLiteral("a\u0001b"), QStringLiteral("ab"), QStringLiteral("ab"),
     QStringLiteral("ab")},
    {"line_break", QStringLiteral("one\r\ntwo"), QStringLiteral("one\\ntwo"), QStringLiteral("one<br />two")},
    {"windows_1252", QStringLiteral("caf\u00E9 \u20AC5 \u201Cq\u201D"),
     QStringLiteral("caf\u00E9 \u20AC5 \u201Cq\u201D"), QStringLiteral("caf\u00E9 \u20AC5 \u201Cq\u201D")},
};

class SpecialCharacters : public ::testing::TestWithParam<SpecialCase> {};

// The text as the question and as a wrong answer: escaped as each format needs it, UTF-8, and the
// same text again from the GIFT import.
TEST_P(SpecialCharacters, AreEscapedAndComeBack)
{
    const SpecialCase& c = GetParam();
    const support::TempLesson lesson =
        support::LessonBuilder()
            .header(QStringLiteral("A/B"), QStringLiteral("20"), QString(), QString(), QStringLiteral("1"))
            .question(c.text, QStringLiteral("right"), c.text, QStringLiteral("other"),
                      QStringLiteral("third"), QStringLiteral("1"))
            .write();
    const QString gift = lesson.folder() + QStringLiteral("/lesson.gift");
    const QString xml = lesson.folder() + QStringLiteral("/lesson.xml");
    ASSERT_EQ(exportTo(lesson.path(), "gift", gift).status, kExitOk);
    ASSERT_EQ(exportTo(lesson.path(), "moodle-xml", xml).status, kExitOk);

    const QString giftText = QString::fromUtf8(contents(gift));
    EXPECT_TRUE(giftText.startsWith(QStringLiteral("$CATEGORY: $course$/top/A//B\n\n")))
        << qPrintable(giftText);
    EXPECT_TRUE(giftText.contains(QStringLiteral("]") + c.gift + QStringLiteral("{\n")))
        << qPrintable(giftText);
    const QString wrongPrefix = c.gift.startsWith('%') ? QStringLiteral("%0%") : QString();
    EXPECT_TRUE(giftText.contains(QStringLiteral("\n\t~") + wrongPrefix + c.gift + QStringLiteral("\n")))
        << qPrintable(giftText);

    const std::vector<MoodleQuestion> questions = readMoodleXml(contents(xml));
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[0].category, QStringLiteral("$course$/top/A//B"));
    EXPECT_EQ(questions[1].text.html, c.html);
    ASSERT_EQ(questions[1].answers.size(), 4u);
    EXPECT_EQ(questions[1].answers[1].second.html, c.html);

    const QString back = lesson.folder() + QStringLiteral("/back.txt");
    const Outcome imported = quizlesson({QStringLiteral("import"), gift, QStringLiteral("--from"),
                                         QStringLiteral("gift"), QStringLiteral("-o"), back});
    ASSERT_EQ(imported.status, kExitOk) << qPrintable(imported.err);
    const auto records = lesson::checkLessonFile(back, lesson::posixFileOps()).records;
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].text(lesson::Title), QStringLiteral("A/B"));
    const QString text = c.back.isEmpty() ? c.text : c.back;
    EXPECT_EQ(records[1].text(lesson::Question), text);
    EXPECT_EQ(records[1].text(lesson::WrongAnswer1), text);
}

INSTANTIATE_TEST_SUITE_P(Gift, SpecialCharacters, ::testing::ValuesIn(kSpecials), support::RowName());

// Each sound goes inside the text whose sound it is, found as the runner finds it (letter case
// aside); one that is not there is left out with a note on its record.
TEST(MoodleXmlExport, SoundFilesGoWithTheirTextsOrGetANote)
{
    LessonRecord question;
    const std::pair<int, const char*> texts[] = {
        {lesson::Question, "Dog"},       {lesson::QuestionSound, "GONE.WAV"},
        {lesson::CorrectAnswer, "woof"}, {lesson::CorrectSound, "YES.WAV"},
        {lesson::WrongAnswer1, "moo"},   {lesson::WrongAnswer2, "baa"},
        {lesson::WrongAnswer3, "oink"},  {lesson::QuestionNumber, "1"}};
    for (const auto& [slot, text] : texts)
        question.setText(slot, QString::fromLatin1(text));
    const support::TempLesson lesson =
        support::LessonBuilder()
            .header(QStringLiteral("Sounds"), QStringLiteral("20"), QString(), QString(), QStringLiteral("1"))
            .record(question)
            .write();
    const QByteArray bark("RIFF\x04\x00\x00\x00WAVE", 12);
    lesson.addFile(QStringLiteral("yes.wav"), bark);

    const Outcome run = quizlesson(
        {QStringLiteral("export"), lesson.path(), QStringLiteral("--to"), QStringLiteral("moodle-xml")});
    ASSERT_EQ(run.status, kExitOk) << qPrintable(run.err);
    EXPECT_EQ(run.err.toStdString(),
              QStringLiteral("quizlesson: %1:2: note: the sound file GONE.WAV is not found and is left out\n")
                  .arg(lesson.path())
                  .toStdString());
    const std::vector<MoodleQuestion> questions = readMoodleXml(run.out.toUtf8());
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_TRUE(questions[1].text.files.empty());
    EXPECT_EQ(questions[1].text.html, QStringLiteral("Dog"));
    ASSERT_EQ(questions[1].answers.size(), 4u);
    const MoodleText& right = questions[1].answers[0].second;
    ASSERT_EQ(right.files.size(), 1u);
    EXPECT_EQ(right.files.front().name, QStringLiteral("yes.wav"));
    EXPECT_EQ(right.files.front().bytes, bark);
    EXPECT_TRUE(right.html.startsWith(QStringLiteral("woof<br /><audio")));
    EXPECT_TRUE(right.html.contains(QStringLiteral("src=\"@@PLUGINFILE@@/yes.wav\"")))
        << qPrintable(right.html);
}

TEST(MoodleExport, AnUnknownFormatIsAUsageError)
{
    const Outcome run = quizlesson({QStringLiteral("export"), samplePath("antonyms.txt"),
                                    QStringLiteral("--to"), QStringLiteral("qti")});
    EXPECT_EQ(run.status, kExitUsage);
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("quizlesson: --to takes csv, gift or moodle-xml\n")))
        << qPrintable(run.err);
}

// A question bank as Moodle exports it: comments, a category, titles, HTML, weights and feedback,
// and kinds of question a lesson does not hold.
const char kMoodleGift[] = "// question: 0  name: Switch category to $course$/top/Default for Maths\n"
                           "$CATEGORY: $course$/top/Default for Maths/Sums\n"
                           "\n"
                           "// question: 12  name: add\n"
                           "::add::[html]<p>2 \\+ 2 \\= ?</p>{\n"
                           "\t=<p>4</p>#right\n"
                           "\t~%0%<p>5</p>\n"
                           "\t~3 #no\n"
                           "\t~%-50%22\n"
                           "\t####Count them.\n"
                           "}\n"
                           "\n"
                           "::tf:: The sun is hot. {T}\n"
                           "\n"
                           "::sa:: Who? {=no one =nobody}\n"
                           "\n"
                           "::num:: Year? {#1822:5}\n"
                           "\n"
                           "::match:: Pairs {=a -> 1 =b -> 2 =c -> 3}\n"
                           "\n"
                           "::essay:: Write {}\n"
                           "\n"
                           "Just a text.\n"
                           "\n"
                           "::five:: Pick {=a ~b ~c ~d ~e}\n"
                           "\n"
                           "::multi:: Two {~%50%a ~%50%b ~c ~d}\n"
                           "\n"
                           "// a line of its own, then a missing word\n"
                           "Grant is {~buried =in ~living ~dead} it.\n"
                           "\n"
                           "[plain]Line\\none {\n"
                           "=<b>x</b>\n"
                           "~y ~z ~w\n"
                           "}\n";

TEST(GiftImport, TakesMultipleChoiceAndNamesWhatItLeavesOut)
{
    QTemporaryDir dir;
    const QString gift = dir.filePath(QStringLiteral("bank.gift"));
    QFile file(gift);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kMoodleGift);
    file.close();
    const QString lesson = dir.filePath(QStringLiteral("bank.txt"));
    const Outcome run = quizlesson(
        {QStringLiteral("import"), gift, QStringLiteral("-o"), lesson, QStringLiteral("--truncate")});
    ASSERT_EQ(run.status, kExitOk) << qPrintable(run.err);
    const QString note = gift + QStringLiteral(":%1:1: note: %2\n");
    EXPECT_EQ(
        run.err.toStdString(),
        (note.arg(13).arg("a true-false question is left out; a lesson holds multiple choice only") +
         note.arg(15).arg("a short-answer question is left out; a lesson holds multiple choice only") +
         note.arg(17).arg("a numerical question is left out; a lesson holds multiple choice only") +
         note.arg(19).arg("a matching question is left out; a lesson holds multiple choice only") +
         note.arg(21).arg("an essay question is left out; a lesson holds multiple choice only") +
         note.arg(23).arg("a description, not a question, is left out") +
         note.arg(25).arg("a multiple-choice question of 5 answers is left out; a lesson's question has 4") +
         note.arg(27).arg("a multiple-choice question that is not one answer right and three wrong is "
                          "left out"))
            .toStdString());
    const auto records = lesson::checkLessonFile(lesson, lesson::posixFileOps()).records;
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].text(lesson::Title), QStringLiteral("Sums")) << "the category's last name";
    const QStringList expected[] = {{QStringLiteral("2 \\+ 2 = ?"), QStringLiteral("4"), QStringLiteral("5"),
                                     QStringLiteral("3"), QStringLiteral("22")},
                                    {QStringLiteral("Grant is _____ it."), QStringLiteral("in"),
                                     QStringLiteral("buried"), QStringLiteral("living"),
                                     QStringLiteral("dead")},
                                    {QStringLiteral("Line\r\none"), QStringLiteral("<b>x</b>"),
                                     QStringLiteral("y"), QStringLiteral("z"), QStringLiteral("w")}};
    for (size_t k = 0; k < 3; ++k) {
        QStringList texts;
        for (const int slot : kTextSlots)
            texts << records[k + 1].text(slot);
        EXPECT_EQ(texts, expected[k]);
    }
}

struct GiftRefusal {
    const char* name;
    const char* gift;
    const char* error;
};

void PrintTo(const GiftRefusal& c, std::ostream* out)
{
    *out << c.name;
}

class GiftRefusals : public ::testing::TestWithParam<GiftRefusal> {};

TEST_P(GiftRefusals, SayWhereAndWriteNothing)
{
    QTemporaryDir dir;
    const QString gift = dir.filePath(QStringLiteral("bad.gift"));
    QFile file(gift);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().gift);
    file.close();
    const QString lesson = dir.filePath(QStringLiteral("bad.txt"));
    const Outcome run = quizlesson({QStringLiteral("import"), gift, QStringLiteral("--from"),
                                    QStringLiteral("gift"), QStringLiteral("-o"), lesson});
    EXPECT_EQ(run.status, kExitRefused);
    EXPECT_EQ(run.err.toStdString(), QString::fromUtf8(GetParam().error).arg(gift).toStdString());
    EXPECT_FALSE(QFile::exists(lesson));
}

INSTANTIATE_TEST_SUITE_P(
    Gift, GiftRefusals,
    ::testing::Values(
        GiftRefusal{"answers_not_closed",
                    "Sky {=blue ~red ~green ~grey}\n\nGrass {\n=green\n~red ~blue ~white\n",
                    "%1:3:7: the answers that start here have no closing }\n"},
        GiftRefusal{"title_not_closed", "::Sky {=blue ~red ~green ~grey}\n",
                    "%1:1:1: the question's title that "
                    "starts here has no closing ::\n"},
        GiftRefusal{
            "too_long", "A question longer than a slot {=a ~b ~c ~d}\n",
            "%1:1:1: \"A question longer than a slot\" is 29 characters long, but a field keeps 20 (a line "
            "break counts two); --truncate keeps the first 20\n"},
        GiftRefusal{"nothing_multiple_choice", "Sun? {T}\n",
                    "%1:1:1: note: a true-false question is left out; a lesson holds multiple choice only\n"
                    "%1: holds no questions\n"}),
    support::RowName());

} // namespace
