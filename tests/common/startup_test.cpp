#include "common/filename.h"
#include "common/ui/startup.h"
#include "tests/support/rownames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

const startup::Program kProgram{QStringLiteral("quizrunner"), [] { return QStringLiteral("Runs a lesson."); },
                                QStringLiteral("org.quizmaker.quizrunner")};

struct CommandLineCase {
    const char* name;
    QStringList arguments;         // after the program's own name
    std::optional<QString> lesson; // relative to the working folder
    std::optional<int> exitCode;
};

class ReadCommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(ReadCommandLine, GivesTheLessonOrTheExitCode)
{
    const startup::CommandLine read =
        startup::readCommandLine(kProgram, QStringList{QStringLiteral("quizrunner")} + GetParam().arguments);
    EXPECT_EQ(read.exitCode, GetParam().exitCode);
    if (GetParam().lesson)
        EXPECT_EQ(read.lesson, QDir::current().absoluteFilePath(*GetParam().lesson));
    else
        EXPECT_EQ(read.lesson, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Startup, ReadCommandLine,
    ::testing::Values(
        CommandLineCase{"Nothing", {}, std::nullopt, std::nullopt},
        CommandLineCase{
            "Lesson", {QStringLiteral("spelling.txt")}, QStringLiteral("spelling.txt"), std::nullopt},
        CommandLineCase{"LessonWithADash",
                        {QStringLiteral("--"), QStringLiteral("-spelling.txt")},
                        QStringLiteral("-spelling.txt"),
                        std::nullopt},
        CommandLineCase{"Help", {QStringLiteral("--help")}, std::nullopt, 0},
        CommandLineCase{"Version", {QStringLiteral("-v")}, std::nullopt, 0},
        CommandLineCase{"UnknownOption", {QStringLiteral("--bogus")}, std::nullopt, 2},
        CommandLineCase{"TwoLessons", {QStringLiteral("a.txt"), QStringLiteral("b.txt")}, std::nullopt, 2}),
    support::RowName());

// A program's own option is offered in its help, taken with a value it accepts and refused with
// its own words otherwise; the lesson beside it is still read.
TEST(Startup, AProgramsOwnOptionIsTakenOrRefused)
{
    const startup::Program withOption{QStringLiteral("quizrunner"),
                                      [] { return QStringLiteral("Runs a lesson."); },
                                      QStringLiteral("org.quizmaker.quizrunner"),
                                      {{QStringLiteral("scan"), [] { return QStringLiteral("SECONDS"); },
                                        [] { return QStringLiteral("Scans."); },
                                        [](const QString& value) { return value == QStringLiteral("1.5"); },
                                        [] { return QStringLiteral("No such pace."); }}}};
    const auto read = [&](const QStringList& arguments) {
        return startup::readCommandLine(withOption, QStringList{QStringLiteral("quizrunner")} + arguments);
    };
    const startup::CommandLine taken =
        read({QStringLiteral("--scan"), QStringLiteral("1.5"), QStringLiteral("a.txt")});
    EXPECT_EQ(taken.exitCode, std::nullopt);
    EXPECT_EQ(taken.options, (std::map<QString, QString>{{QStringLiteral("scan"), QStringLiteral("1.5")}}));
    EXPECT_EQ(taken.lesson, QDir::current().absoluteFilePath(QStringLiteral("a.txt")));
    EXPECT_TRUE(read({}).options.empty());
    EXPECT_EQ(read({QStringLiteral("--scan"), QStringLiteral("7")}).exitCode, 2);
    EXPECT_EQ(read({QStringLiteral("--scan")}).exitCode, 2) << "the value is missing";
}

// A Latin-1 name from an old USB stick reaches the program as the bytes it is.
TEST(Startup, TheLessonArgumentKeepsItsBytes)
{
    char program[] = "quizrunner";
    char name[] = "le\xe7on.txt";
    char* argv[] = {program, name, nullptr};
    const startup::CommandLine read = startup::prepare(kProgram, 2, argv);
    ASSERT_TRUE(read.lesson);
    EXPECT_EQ(lesson::pathBytes(*read.lesson), QFile::encodeName(QDir::currentPath()) + "/le\xe7on.txt");
}

class SampleLessons : public ::testing::Test {
protected:
    // A program folder, with folders made beside it.
    QString programFolder(const QStringList& besides) const
    {
        for (const QString& folder : besides)
            EXPECT_TRUE(QDir(top.path()).mkpath(folder));
        QDir(top.path()).mkpath(QStringLiteral("bin"));
        return top.filePath(QStringLiteral("bin"));
    }
    QTemporaryDir top;
};

TEST_F(SampleLessons, AreFoundInstalledOrInTheBuildTree)
{
    EXPECT_EQ(startup::sampleLessonsFolder(programFolder({QStringLiteral("examples/lessons")})),
              top.filePath(QStringLiteral("examples/lessons")));
    // The installed lessons win over a build tree's.
    EXPECT_EQ(startup::sampleLessonsFolder(programFolder({QStringLiteral("share/quizmaker/lessons")})),
              top.filePath(QStringLiteral("share/quizmaker/lessons")));
}

TEST_F(SampleLessons, AreNothingWhereThereAreNone)
{
    EXPECT_EQ(startup::sampleLessonsFolder(programFolder({QStringLiteral("share/quizmaker")})), QString());
}

} // namespace

// Each program's icon is built in, so a window has it also where no icon theme is installed.
TEST(ProgramIcon, IsThereWithoutAnInstalledTheme)
{
    for (const char* id : {"org.quizmaker.quizrunner", "org.quizmaker.quizbuilder"}) {
        const startup::Program program{QString(), [] { return QString(); }, QString::fromLatin1(id)};
        EXPECT_FALSE(startup::programIcon(program).pixmap(QSize(48, 48)).isNull()) << id;
    }
}

namespace {

class PaintedWindow final : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

} // namespace

// What waits for the first paint runs once, after the window's picture, whatever comes later.
TEST(AfterFirstPaint, RunsOnceAfterTheWindowIsPainted)
{
    PaintedWindow window;
    window.resize(200, 100);
    int runs = 0;
    int paintsBefore = -1;
    startup::afterFirstPaint(&window, [&] {
        ++runs;
        paintsBefore = window.paints;
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0) << "nothing before a window is shown";

    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs > 0; }));
    EXPECT_GE(paintsBefore, 1);
    PaintedWindow later;
    later.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return later.paints > 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
}

TEST(AfterFirstPaint, RunsNothingOnceItsContextIsGone)
{
    int runs = 0;
    auto context = std::make_unique<QObject>();
    startup::afterFirstPaint(context.get(), [&] { ++runs; });
    context.reset();
    PaintedWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.paints > 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0);
}
