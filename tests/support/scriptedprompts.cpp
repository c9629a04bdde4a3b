#include "tests/support/scriptedprompts.h"

namespace support {

common::Answer ScriptedPrompts::message(const QString& text, const QString& title, common::Buttons buttons,
                                        common::Icon icon)
{
    asked.push_back({Kind::Message, text, title, buttons, icon, {}, {}});
    if (whileAsking)
        whileAsking(asked.back());
    if (answers.empty())
        return common::Answer::Ok;
    const common::Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

QString ScriptedPrompts::input(const QString& prompt, const QString& title, const QString& initial)
{
    asked.push_back({Kind::Input, prompt, title, common::Buttons::OkCancel, common::Icon::None, initial, {}});
    if (whileAsking)
        whileAsking(asked.back());
    if (inputs.empty())
        return QString();
    const QString text = inputs.front();
    inputs.pop_front();
    return text;
}

std::optional<QString> ScriptedPrompts::openFile(const common::OpenFileRequest& request)
{
    asked.push_back({Kind::OpenFile,
                     request.title,
                     request.title,
                     common::Buttons::OkCancel,
                     common::Icon::None,
                     {},
                     request});
    if (whileAsking)
        whileAsking(asked.back());
    if (files.empty())
        return std::nullopt;
    const auto file = files.front();
    files.pop_front();
    return file;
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
    asked.push_back({Kind::SavedFile, text, title, common::Buttons::Ok, common::Icon::Information, path, {}});
    if (whileAsking)
        whileAsking(asked.back());
    if (fileChoices.empty())
        return common::FileChoice::Close;
    const common::FileChoice choice = fileChoices.front();
    fileChoices.pop_front();
    return choice;
}

} // namespace support
