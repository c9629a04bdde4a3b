#include "common/ui/scaledarea.h"
#include "common/ui/scaleddialogs.h"
#include "runner/core/texts.h"
#include "runner/ui/questionwindow.h"
#include "runner/ui/resultswindow.h"
#include "runner/ui/welcomewindow.h"
#include "tests/runner/bankfixture.h"
#include "tests/runner/fakeservices.h"
#include "tests/support/scaledlayout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

using namespace runner;

namespace {

enum class Over { Welcome, Question, Results };
enum class Shown { Message, YesNo, Input, SavedFile };

struct DialogCase {
    const char* name;
    Over over;
    Shown shown;
    QString text;
    QString title;
};

void PrintTo(const DialogCase& c, std::ostream* out)
{
    *out << c.name;
}

// The longest title a lesson may have, so that a cut title would show.
const QString kTitle = QStringLiteral("Spelling: week three");

std::vector<DialogCase> dialogs()
{
    std::vector<DialogCase> cases = {
        {"CountPrompt", Over::Welcome, Shown::Input, texts::countPrompt(50), kTitle},
        {"Refusal", Over::Welcome, Shown::Message, texts::dataFileMessage(), texts::runnerTitle()},
        {"Introduction", Over::Question, Shown::Message, QStringLiteral("Spell the colours"), kTitle},
        {"Help", Over::Question, Shown::Message, QStringLiteral("Say it out loud"), kTitle},
        {"NamePrompt", Over::Results, Shown::Input, texts::namePrompt(), texts::nameTitle()},
        {"AnotherRun", Over::Results, Shown::YesNo, texts::anotherRun(), kTitle},
        {"PdfNotice", Over::Results, Shown::SavedFile,
         texts::certificateSaved(
             texts::printerSilent(),
             QStringLiteral("/home/ann/Certificates/Spelling week three - Ann - 2026-12-25.pdf")),
         kTitle},
    };
    static const char* const usage[] = {"Usage1", "Usage2", "Usage3", "Usage4", "Usage5"};
    const QStringList boxes = texts::usageText();
    for (qsizetype i = 0; i < boxes.size() && i < 5; ++i)
        cases.push_back({usage[i], Over::Welcome, Shown::Message, boxes[i], texts::runnerTitle()});
    return cases;
}

// The smallest text the window shows, as its controls are drawn now.
int smallestTextHeight(const QWidget& window)
{
    const ui::ScaledArea& area = *ui::ScaledArea::of(window);
    int smallest = 0;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (area.designFont(*control).pointSizeF() <= 0 || !ui::showsText(*control))
            continue;
        const int height = QFontMetrics(control->font()).height();
        if (smallest == 0 || height < smallest)
            smallest = height;
    }
    return smallest;
}

} // namespace

class DialogScale : public ::testing::TestWithParam<std::tuple<DialogCase, QSize>> {
protected:
    QWidget& owner(Over over)
    {
        switch (over) {
        case Over::Welcome:
            window = std::make_unique<WelcomeWindow>(state, bank, fakes.services);
            break;
        case Over::Question:
            fakes.random.numbers = {0.1, 0.1};
            window = std::make_unique<QuestionWindow>(state, bank, fakes.services);
            break;
        case Over::Results:
            fakes.random.numbers = {0.0, 0.5, 0.9};
            window = std::make_unique<ResultsWindow>(state, fakes.services);
            break;
        }
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->resize(std::get<1>(GetParam()));
        QCoreApplication::processEvents();
        return *window;
    }

    FakeServices fakes;
    QuestionBank bank = bankOf(4);
    SessionState state = stateFor(4, 3);
    std::unique_ptr<QWidget> window;
};

// Every dialog over a window is as readable from across the room as the window's smallest text (or
// as large as the screen lets a long text be), shows its whole text and title, and stays on the
// screen.
TEST_P(DialogScale, ReadsAtTheWindowsScaleWithItsTitleWhole)
{
    const auto& [c, screen] = GetParam();
    QWidget& over = owner(c.over);
    const int windowText = smallestTextHeight(over);
    ASSERT_GT(windowText, 0);

    std::unique_ptr<QDialog> dialog;
    switch (c.shown) {
    case Shown::Message:
        dialog = ui::messageBox(c.text, c.title, common::Buttons::Ok, common::Icon::None, &over);
        break;
    case Shown::YesNo:
        dialog = ui::messageBox(c.text, c.title, common::Buttons::YesNo, common::Icon::None, &over);
        break;
    case Shown::Input:
        dialog = ui::inputDialog(c.text, c.title, QStringLiteral("10"), &over);
        break;
    case Shown::SavedFile:
        dialog = ui::savedFileBox(c.text, c.title, &over);
        break;
    }
    dialog->show();
    QCoreApplication::processEvents();

    int texts = 0;
    for (const QWidget* part : dialog->findChildren<QWidget*>()) {
        const auto* label = qobject_cast<const QLabel*>(part);
        const bool text = (label && !label->text().isEmpty()) || qobject_cast<const QAbstractButton*>(part) ||
                          qobject_cast<const QLineEdit*>(part);
        if (!text || !part->isVisible())
            continue;
        ++texts;
        const int height = QFontMetrics(part->font()).height();
        // Made smaller than the window's text only where it would not fit the screen otherwise.
        if (height < windowText) {
            EXPECT_GE(dialog->height(), screen.height() * 3 / 4) << part->metaObject()->className();
        }
        if (screen.width() >= 1920) {
            EXPECT_GE(height, 20) << part->metaObject()->className();
        }
        // A line that the screen has room for is not wrapped.
        const QFontMetrics metrics(part->font());
        if (label && !label->text().contains(u'\n') &&
            metrics.horizontalAdvance(label->text()) < screen.width() * 3 / 4) {
            EXPECT_LT(label->height(), 2 * metrics.lineSpacing()) << "wrapped needlessly";
        }
        if (label && label->wordWrap()) {
            EXPECT_LE(label->heightForWidth(label->width()), label->height()) << "text cut";
        } else if (label) {
            EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width())
                << "text cut";
        }
    }
    EXPECT_GE(texts, 2);
    const QFontMetrics title(ui::titleFont());
    EXPECT_GE(dialog->width(), title.horizontalAdvance(c.title) + 3 * title.height()) << "title cut";
    EXPECT_LE(dialog->width(), screen.width());
    EXPECT_LE(dialog->height(), screen.height());
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogScale,
                         ::testing::Combine(::testing::ValuesIn(dialogs()),
                                            ::testing::Values(QSize(1024, 768), QSize(1920, 1080))),
                         [](const auto& info) {
                             const QSize size = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::to_string(size.width()) + "x" + std::to_string(size.height());
                         });
