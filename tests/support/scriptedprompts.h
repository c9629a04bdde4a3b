#pragma once

#include "common/prompts.h"

#include <deque>
#include <functional>
#include <vector>

namespace support {

// Answers from queues and remembers every question, so a test can check texts and titles
// exactly. An unscripted message is answered OK, an unscripted input or Open dialog as Cancel, an
// unscripted saved file's notice closed.
class ScriptedPrompts final : public common::Prompts {
public:
    enum class Kind { Message, Input, OpenFile, SavedFile };
    struct Asked {
        Kind kind;
        QString text; // message text, input prompt, or dialog title
        QString title;
        common::Buttons buttons = common::Buttons::Ok;
        common::Icon icon = common::Icon::None;
        QString initial; // an input's initial text, or the saved file's path
        common::OpenFileRequest request;
    };

    std::deque<common::Answer> answers;
    std::deque<QString> inputs;
    std::deque<std::optional<QString>> files;
    std::deque<common::FileChoice> fileChoices;
    std::vector<Asked> asked;
    // Runs while a question is open, as if the person did something meanwhile.
    std::function<void(const Asked&)> whileAsking;

    common::Answer message(const QString& text, const QString& title, common::Buttons buttons,
                           common::Icon icon) override;
    QString input(const QString& prompt, const QString& title, const QString& initial) override;
    std::optional<QString> openFile(const common::OpenFileRequest& request) override;
    common::FileChoice savedFile(const QString& text, const QString& title, const QString& path) override;

    std::vector<QString> messageTexts() const;
    // Every question asked, one line each: a box's text and title, or the Open dialog's title.
    QStringList transcript() const;

private:
    // Remembers the question and runs whileAsking on it.
    void ask(Asked question);
};

} // namespace support
