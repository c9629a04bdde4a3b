#include "common/ui/threedbutton.h"
#include "runner/core/keytable.h"
#include "runner/ui/questionwindow.h"
#include "runner/ui/resultswindow.h"
#include "tests/runner/bankfixture.h"
#include "tests/runner/fakeservices.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

using namespace runner;

namespace {

// The letter a caption underlines, upper-case; none without one.
std::optional<QChar> underlined(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            return caption[i + 1].toUpper();
        ++i;
    }
    return std::nullopt;
}

// The key of a letter, where there is one: A to Z.
int keyOf(QChar letter)
{
    return letter >= u'A' && letter <= u'Z' ? Qt::Key_A + (letter.unicode() - u'A') : Qt::Key_unknown;
}

class KeyLetters : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        const QString language = QString::fromLatin1(GetParam());
        if (language != QLatin1String("en")) {
            ASSERT_TRUE(m_translator.load(QStringLiteral("quizmaker_%1").arg(language),
                                          QStringLiteral(QUIZ_TRANSLATIONS_DIR)))
                << language.toStdString();
            QCoreApplication::installTranslator(&m_translator);
        }
    }
    void TearDown() override { QCoreApplication::removeTranslator(&m_translator); }

    // Every captioned button of the window that underlines a letter, by its object name.
    static std::map<QString, QChar> keyLetters(const QWidget& window)
    {
        std::map<QString, QChar> letters;
        for (const ui::ThreeDButton* button : window.findChildren<ui::ThreeDButton*>())
            if (const auto letter = underlined(button->text()))
                letters[button->objectName()] = *letter;
        return letters;
    }

    QTranslator m_translator;
    FakeServices fakes;
};

} // namespace

// The question window's keys are the same in every language; each letter its buttons underline is
// the key that does what the button does.
TEST_P(KeyLetters, OfTheQuestionWindowAreItsKeys)
{
    const std::map<QString, KeyAction> actions = {{QStringLiteral("AnswerButton1"), KeyAction::AnswerA},
                                                  {QStringLiteral("AnswerButton2"), KeyAction::AnswerB},
                                                  {QStringLiteral("AnswerButton3"), KeyAction::AnswerC},
                                                  {QStringLiteral("AnswerButton4"), KeyAction::AnswerD},
                                                  {QStringLiteral("NextQuestion"), KeyAction::NextQuestion},
                                                  {QStringLiteral("Exit"), KeyAction::Leave}};
    SessionState state = stateFor(1, 1);
    QuestionBank bank = bankOf(1);
    fakes.random.numbers = {0.5, 0.1};
    const QuestionWindow window(state, bank, fakes.services);
    const std::map<QString, QChar> letters = keyLetters(window);
    EXPECT_EQ(letters.size(), actions.size()) << "every button with a key underlines one";
    for (const auto& [button, letter] : letters) {
        ASSERT_TRUE(actions.count(button)) << button.toStdString() << " has a key the test does not know";
        EXPECT_EQ(questionKeyAction(keyOf(letter)), actions.at(button))
            << button.toStdString() << " underlines " << QString(letter).toStdString();
    }
}

// The results window's practice buttons: each one's underlined letter starts its practice.
TEST_P(KeyLetters, OfTheResultsWindowAreItsKeys)
{
    SessionState state = stateFor(2, 2);
    state.QuestionCounter = 3;
    state.Score = 1;
    state.Missed = {{2, QStringLiteral("Sky"), QStringLiteral("blue"), QStringLiteral("red")}};
    ResultsWindow window(state, fakes.services);
    const std::map<QString, QChar> letters = keyLetters(window);
    ASSERT_EQ(letters.size(), 2u);
    QSignalSpy practice(&window, &ResultsWindow::practiceStarted);
    QSignalSpy typed(&window, &ResultsWindow::typedPracticeRequested);
    ASSERT_TRUE(letters.count(QStringLiteral("TypeMissed")));
    QTest::keyClick(&window, Qt::Key(keyOf(letters.at(QStringLiteral("TypeMissed")))));
    EXPECT_EQ(typed.count(), 1) << "TYPE THE MISSED underlines "
                                << QString(letters.at(QStringLiteral("TypeMissed"))).toStdString();
    EXPECT_EQ(practice.count(), 0);
    ASSERT_TRUE(letters.count(QStringLiteral("PractiseMissed")));
    QTest::keyClick(&window, Qt::Key(keyOf(letters.at(QStringLiteral("PractiseMissed")))));
    EXPECT_EQ(practice.count(), 1) << "PRACTISE MISSED underlines "
                                   << QString(letters.at(QStringLiteral("PractiseMissed"))).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Runner, KeyLetters, ::testing::Values("en", "de", "fr", "es"),
                         [](const auto& info) { return std::string(info.param); });
