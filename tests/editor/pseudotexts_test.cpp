#include "editor/ui/editorwindow.h"
#include "tests/support/failingfileops.h"
#include "tests/support/lessonbuilder.h"
#include "tests/support/pseudotexts.h"
#include "tests/support/scriptedprompts.h"

#include <QCoreApplication>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace {

struct EditorView {
    const char* name;
    // The buttons pressed after the lesson is open; no lesson at all without `opens`.
    bool opens;
    std::vector<const char*> clicks;
};

struct Shown {
    EditorView view;
    QSize screen;
};

void PrintTo(const Shown& shown, std::ostream* os)
{
    *os << shown.view.name << " at " << shown.screen.width() << "x" << shown.screen.height();
}

class PseudoTranslatedEditor : public ::testing::TestWithParam<Shown> {
protected:
    support::PseudoTranslation pseudo;
    support::ScriptedPrompts prompts;
    support::FailingFileOps ops;
    // The lesson's texts in brackets too, so that a text left untranslated is the only one without.
    // Its total says three, for two questions: the window offers to set it.
    support::TempLesson lesson =
        support::LessonBuilder()
            .header(QStringLiteral("[Colours]"), QStringLiteral("20"), QStringLiteral("[Pick]"),
                    QStringLiteral("[Sky]"), QStringLiteral("3"))
            .question(QStringLiteral("[Sky?]"), QStringLiteral("[blue]"), QStringLiteral("[red]"),
                      QStringLiteral("[green]"), QStringLiteral("[grey]"), QStringLiteral("1"))
            .question(QStringLiteral("[Grass?]"), QStringLiteral("[green]"), QStringLiteral("[red]"),
                      QStringLiteral("[blue]"), QStringLiteral("[grey]"), QStringLiteral("2"))
            .write(QStringLiteral("[colours].txt"));
    std::unique_ptr<editor::EditorWindow> window =
        std::make_unique<editor::EditorWindow>(ops, prompts, [] {});
};

// Every text 40% longer, as German or French texts often are: each view of the editor at a small and
// a large screen shows them all whole and translated.
TEST_P(PseudoTranslatedEditor, EveryTextIsShownWhole)
{
    window->show();
    window->resize(GetParam().screen);
    if (GetParam().view.opens) {
        prompts.files.push_back(lesson.path());
        window->start();
    }
    for (const char* name : GetParam().view.clicks)
        window->findChild<QPushButton*>(QString::fromLatin1(name))->click();
    // Twice: the layouts settle after the fonts have been scaled to the screen.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    support::expectEveryTextWhole(*window);
}

std::vector<Shown> shownViews()
{
    const EditorView views[] = {{"Start", false, {}},
                                {"Header", true, {}},
                                {"Question", true, {"NextRecord"}},
                                {"Table", true, {"TableButton"}}};
    std::vector<Shown> all;
    for (const EditorView& view : views)
        for (const QSize screen : {QSize(640, 480), QSize(1920, 1080)})
            all.push_back({view, screen});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Editor, PseudoTranslatedEditor, ::testing::ValuesIn(shownViews()),
                         [](const auto& info) {
                             return std::string(info.param.view.name) + "_" +
                                    std::to_string(info.param.screen.width()) + "x" +
                                    std::to_string(info.param.screen.height());
                         });

} // namespace
