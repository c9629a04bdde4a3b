#include "common/filename.h"
#include "runner/core/lessonloader.h"
#include "runner/ui/runnerapp.h"
#include "tests/runner/fakeservices.h"
#include "tests/support/lessonbuilder.h"
#include "tests/support/rownames.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

using namespace runner;

namespace {

// A lesson named on the command line goes where the Open dialog's choice goes: the same questions
// and messages, the same end or start of the run.
struct Outcome {
    QStringList asked; // every question after the first Open dialog, with its title
    int ends = 0;
    bool questionsShown = false;
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& outcome, std::ostream* out)
{
    *out << outcome.asked.join(QStringLiteral(" | ")).toStdString() << "; ends " << outcome.ends
         << (outcome.questionsShown ? "; questions shown" : "");
}

struct ArgumentCase {
    const char* name;
    std::function<QString(const support::TempLesson&)> path; // in the fixture's folder
    bool runStarts;
};

class LessonArgument : public ::testing::TestWithParam<ArgumentCase> {
protected:
    // The welcome window loads a lesson through "&Continue" and its dialog, or is given it.
    static Outcome run(const QString& path, bool throughDialog)
    {
        FakeServices fakes;
        fakes.prompts.inputs.push_back(QStringLiteral("2"));
        RunnerApp app(fakes.services);
        app.showWelcome();
        if (throughDialog) {
            fakes.prompts.files.push_back(path);
            app.welcome()->continueChosen();
        } else {
            app.welcome()->openLesson(path);
        }
        Outcome outcome;
        outcome.asked = fakes.prompts.transcript();
        if (throughDialog) {
            EXPECT_EQ(outcome.asked.takeFirst(), QStringLiteral("Open dialog: Open Data File"));
        }
        outcome.ends = fakes.ends;
        outcome.questionsShown = app.questions() != nullptr;
        return outcome;
    }

    support::TempLesson lesson =
        support::LessonBuilder()
            .header(QStringLiteral("Sums"), QStringLiteral("20"), {}, {}, QStringLiteral("2"))
            .question(QStringLiteral("1+1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                      QStringLiteral("5"), QStringLiteral("1"))
            .question(QStringLiteral("2+2"), QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("3"),
                      QStringLiteral("5"), QStringLiteral("2"))
            .write();
};

TEST_P(LessonArgument, BehavesAsTheSameChoiceInTheOpenDialog)
{
    const QString path = GetParam().path(lesson);
    const QString folder = QDir::currentPath();
    const Outcome given = run(path, false);
    const Outcome chosen = run(path, true);
    QDir::setCurrent(folder);

    EXPECT_EQ(given, chosen);
    EXPECT_EQ(given.questionsShown, GetParam().runStarts);
    EXPECT_EQ(given.ends, GetParam().runStarts ? 0 : 1);
    if (GetParam().runStarts)
        EXPECT_EQ(given.asked.size(), 1) << "the count prompt follows";
    else
        EXPECT_EQ(given.asked,
                  QStringList(texts::dataFileMessage() + QStringLiteral(" / ") + texts::runnerTitle()));
}

INSTANTIATE_TEST_SUITE_P(
    Runner, LessonArgument,
    ::testing::Values(
        ArgumentCase{"GoodLesson", [](const support::TempLesson& l) { return l.path(); }, true},
        ArgumentCase{"MissingFile",
                     [](const support::TempLesson& l) { return l.folder() + QStringLiteral("/none.txt"); },
                     false},
        ArgumentCase{
            "RefusedLesson",
            [](const support::TempLesson& l) { return l.addFile(QStringLiteral("short.txt"), "Sums"); },
            false},
        ArgumentCase{"Folder", [](const support::TempLesson& l) { return l.folder(); }, false},
        // A Latin-1 name from an old USB stick, as the command line and the dialog give it.
        ArgumentCase{"NameThatIsNotUtf8",
                     [](const support::TempLesson& l) {
                         const QByteArray name = QFile::encodeName(l.folder()) + "/le\xe7on.txt";
                         EXPECT_EQ(::rename(QFile::encodeName(l.path()).constData(), name.constData()), 0);
                         return lesson::pathFromBytes(name);
                     },
                     true}),
    support::RowName());

} // namespace
