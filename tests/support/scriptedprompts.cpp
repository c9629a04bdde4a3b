#include "tests/support/scriptedprompts.h"

#include <type_traits>

namespace support {
namespace {

// The next scripted answer, or the one given when none is left.
template <typename Answer>
Answer next(std::deque<Answer>& answers, const std::type_identity_t<Answer>& unscripted)
{
    if (answers.empty())
        return unscripted;
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

} // namespace

void ScriptedPrompts::ask(Asked question)
{
    asked.push_back(std::move(question));
    if (whileAsking)
        whileAsking(asked.back());
}

common::Answer ScriptedPrompts::message(const QString& text, const QString& title, common::Buttons buttons,
                                        common::Icon icon)
{
    ask({Kind::Message, text, title, buttons, icon, {}, {}});
    return next(answers, common::Answer::Ok);
}

QString ScriptedPrompts::input(const QString& prompt, const QString& title, const QString& initial)
{
    ask({Kind::Input, prompt, title, common::Buttons::OkCancel, common::Icon::None, initial, {}});
    return next(inputs, QString());
}

std::optional<QString> ScriptedPrompts::openFile(const common::OpenFileRequest& request)
{
    ask({Kind::OpenFile,
         request.title,
         request.title,
         common::Buttons::OkCancel,
         common::Icon::None,
         {},
         request});
    return next(files, std::nullopt);
}

std::vector<QString> ScriptedPrompts::messageTexts() const
{
    std::vector<QString> texts;
    for (const Asked& a : asked) {
        if (a.kind == Kind::Message)
            texts.push_back(a.text);
    }
    return texts;
}

QStringList ScriptedPrompts::transcript() const
{
    QStringList lines;
    for (const Asked& a : asked)
        lines << (a.kind == Kind::OpenFile ? QStringLiteral("Open dialog: ") + a.text
                                           : a.text + QStringLiteral(" / ") + a.title);
    return lines;
}

common::FileChoice ScriptedPrompts::savedFile(const QString& text, const QString& title, const QString& path)
{
    ask({Kind::SavedFile, text, title, common::Buttons::Ok, common::Icon::Information, path, {}});
    return next(fileChoices, common::FileChoice::Close);
}

} // namespace support
