// The runner's loading of a lesson file, with the check of its header and records, on any bytes:
// it loads the lesson or refuses it, and a loaded lesson holds what its header promises, with a
// font size the windows can use.
#include "fuzz/memoryfile.h"
#include "runner/core/lessonloader.h"

#include <cstdlib>

namespace {

// Answers the question count with the number the input's first byte gives, from -20 to 235.
class CountingPrompts final : public common::Prompts {
public:
    QString answer;
    common::Answer message(const QString&, const QString&, common::Buttons, common::Icon) override
    {
        return common::Answer::Ok;
    }
    QString input(const QString&, const QString&, const QString&) override { return answer; }
    std::optional<QString> openFile(const common::OpenFileRequest&) override { return std::nullopt; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static MemoryFile file;
    if (size == 0)
        return 0;
    CountingPrompts prompts;
    prompts.answer = QString::number(int(data[0]) - 20);
    file.fill(data + 1, size - 1);

    runner::SessionState state;
    state.LessonPath = file.path();
    runner::QuestionBank bank;
    const runner::LoadOutcome outcome = runner::loadLesson(state, bank, prompts, lesson::posixFileOps());
    if (outcome == runner::LoadOutcome::Loaded) {
        if (state.QuestionsInLesson < 1 || int(bank.rows.size()) != state.QuestionsInLesson ||
            state.QuestionsToAsk < 0 || state.QuestionsToAsk > state.QuestionsInLesson)
            std::abort();
        if (state.LessonFontSize < 10 || state.LessonFontSize > 60)
            std::abort();
    }
    return 0;
}
