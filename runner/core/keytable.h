#pragma once

namespace runner {

enum class KeyAction {
    None,
    IntroductionAndHelp,
    AnswerA,
    AnswerB,
    AnswerC,
    AnswerD,
    NextQuestion,
    Leave,
    QuestionSound,
};

// What a key does on the question window. Only the key counts, not Shift, Ctrl or Alt, so a
// lower-case and an upper-case letter act alike.
KeyAction questionKeyAction(int key);

} // namespace runner
