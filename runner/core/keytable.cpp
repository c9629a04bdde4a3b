#include "runner/core/keytable.h"

#include <Qt>

#include <array>
#include <utility>

namespace runner {

KeyAction questionKeyAction(int key)
{
    // Looked up in this order; the first row that matches decides.
    static constexpr std::array<std::pair<int, KeyAction>, 8> kTable = {{
        {Qt::Key_F1, KeyAction::IntroductionAndHelp},
        {Qt::Key_A, KeyAction::AnswerA},
        {Qt::Key_B, KeyAction::AnswerB},
        {Qt::Key_C, KeyAction::AnswerC},
        {Qt::Key_D, KeyAction::AnswerD},
        {Qt::Key_N, KeyAction::NextQuestion},
        {Qt::Key_E, KeyAction::Leave},
        {Qt::Key_Q, KeyAction::QuestionSound},
    }};
    for (const auto& [code, action] : kTable) {
        if (code == key)
            return action;
    }
    return KeyAction::None;
}

} // namespace runner
