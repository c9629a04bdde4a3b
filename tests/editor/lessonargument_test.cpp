#include "common/fileops.h"
#include "editor/ui/editorwindow.h"
#include "tests/support/lessonbuilder.h"
#include "tests/support/rownames.h"
#include "tests/support/scriptedprompts.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A lesson named on the command line goes through the editor's Open routine as the Open dialog's
// choice does: the same boxes and the same dialogs after them, the same file on disk.
const QString kOpenDialog = QStringLiteral("Open dialog: Open File");

struct Outcome {
    QStringList asked; // every question after the first Open dialog, with its title
    int ends = 0;
    QString caption;
    int recordNumber = 0;
    QByteArray file;
    bool workingFolderKept = false;
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& outcome, std::ostream* out)
{
    *out << outcome.asked.join(QStringLiteral(" | ")).toStdString() << "; ends " << outcome.ends
         << "; caption " << outcome.caption.toStdString() << "; record " << outcome.recordNumber << "; "
         << outcome.file.size() << " bytes" << (outcome.workingFolderKept ? "" : "; working folder changed");
}

struct ArgumentCase {
    const char* name;
    std::function<QString(const QString& folder)> makePath; // made afresh for each run
    std::deque<common::Answer> answers;
    bool opens;
};

class LessonArgument : public ::testing::TestWithParam<ArgumentCase> {
protected:
    // The editor starts with its Open dialog choosing the lesson, or is given it; a dialog shown
    // after that is cancelled.
    static Outcome run(const ArgumentCase& test, bool throughDialog)
    {
        const QTemporaryDir folder;
        const QString path = test.makePath(folder.path());
        support::ScriptedPrompts prompts;
        prompts.answers = test.answers;
        const QString workingFolder = QDir::currentPath();
        Outcome outcome;
        {
            editor::EditorWindow window(lesson::posixFileOps(), prompts, [&outcome] { ++outcome.ends; });
            if (throughDialog) {
                prompts.files = {path, std::nullopt};
                window.start();
            } else {
                prompts.files = {std::nullopt};
                window.start(path);
            }
            outcome.caption = window.windowTitle();
            outcome.recordNumber = window.editor().state().RecordNumber;
        }
        outcome.workingFolderKept = QDir::currentPath() == workingFolder;
        outcome.asked = prompts.transcript();
        if (throughDialog) {
            EXPECT_EQ(outcome.asked.takeFirst(), kOpenDialog);
        }
        outcome.file = support::contentsOf(path);
        // Each run has a folder of its own.
        outcome.caption.replace(folder.path(), QStringLiteral("FOLDER"));
        outcome.asked.replaceInStrings(folder.path(), QStringLiteral("FOLDER"));
        return outcome;
    }
};

QString writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
    return path;
}

TEST_P(LessonArgument, BehavesAsTheSameChoiceInTheOpenDialog)
{
    const Outcome given = run(GetParam(), false);
    const Outcome chosen = run(GetParam(), true);

    EXPECT_EQ(given, chosen);
    EXPECT_EQ(given.ends, GetParam().opens ? 0 : 1);
    EXPECT_TRUE(given.workingFolderKept) << "the lesson's folder is passed, never made current";
    if (GetParam().opens) {
        EXPECT_EQ(given.recordNumber, 1);
        EXPECT_TRUE(given.caption.endsWith(QStringLiteral(": Record  1 of  2")) ||
                    given.caption.endsWith(QStringLiteral(": Record  1 of  1")))
            << given.caption.toStdString();
    } else {
        EXPECT_FALSE(given.asked.isEmpty()) << "a message, then the Open dialog again";
        EXPECT_EQ(given.asked.last(), kOpenDialog);
    }
}

const QByteArray kLesson =
    support::LessonBuilder()
        .header(QStringLiteral("Sums"), QStringLiteral("20"), {}, {}, QStringLiteral("1"))
        .question(QStringLiteral("1+1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                  QStringLiteral("5"), QStringLiteral("1"))
        .bytes();

INSTANTIATE_TEST_SUITE_P(
    Editor, LessonArgument,
    ::testing::Values(ArgumentCase{"GoodLesson",
                                   [](const QString& folder) {
                                       return writeFile(folder + QStringLiteral("/sums.txt"), kLesson);
                                   },
                                   {},
                                   true},
                      // "Create File?" answered OK: a new lesson of one blank header.
                      ArgumentCase{"MissingFile",
                                   [](const QString& folder) { return folder + QStringLiteral("/new.txt"); },
                                   {common::Answer::Ok},
                                   true},
                      ArgumentCase{"RefusedLesson",
                                   [](const QString& folder) {
                                       return writeFile(folder + QStringLiteral("/short.txt"), "Sums");
                                   },
                                   {},
                                   false},
                      ArgumentCase{"Folder",
                                   [](const QString& folder) {
                                       QDir(folder).mkdir(QStringLiteral("lessons"));
                                       return folder + QStringLiteral("/lessons");
                                   },
                                   {},
                                   false}),
    support::RowName());

} // namespace
