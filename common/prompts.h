#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace common {

// What a program asks the person in front of it. Windows and logic call this, never a dialog
// directly, so that a test can answer for the person.
enum class Buttons { Ok, OkCancel, YesNo, RetryCancel };
enum class Icon { None, Warning, Information };
enum class Answer { Ok, Cancel, Yes, No, Retry, Ignore, Abort };
// What the person did with the notice of a saved file.
enum class FileChoice { Close, Open, ShowInFolder };

// An entry of the Open dialog's file type list: what it says, and the names it lists.
struct NameFilter {
    QString description;
    QString pattern;
    bool operator==(const NameFilter&) const = default;
};

struct OpenFileRequest {
    QString title;
    QList<NameFilter> filters; // the first one selected
    QString folder;            // where the dialog starts
    QString fileName;          // name shown at the start
};

class Prompts {
public:
    virtual ~Prompts() = default;
    virtual Answer message(const QString& text, const QString& title, Buttons buttons, Icon icon) = 0;
    // The entry text after OK; the empty text after Cancel.
    virtual QString input(const QString& prompt, const QString& title, const QString& initial) = 0;
    // A name that does not exist yet is accepted; nothing after Cancel.
    virtual std::optional<QString> openFile(const OpenFileRequest& request) = 0;
    // A notice of a file the program has just saved at `path`, which the person may open or see in
    // its folder. Where nothing can open a file, the notice is a plain message.
    virtual FileChoice savedFile(const QString& text, const QString& title, const QString& path)
    {
        Q_UNUSED(path);
        message(text, title, Buttons::Ok, Icon::Information);
        return FileChoice::Close;
    }
};

} // namespace common
