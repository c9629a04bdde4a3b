#include "editor/ui/fieldboxes.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QValidator>

namespace editor {
namespace {

// Refuses an edit that would make the text longer than the limit. Qt does not check texts set by
// the program itself, unlike a maximum length, which would cut them.
class TypingLimit final : public QValidator {
public:
    TypingLimit(int limit, QObject* parent) : QValidator(parent), m_limit(limit) {}
    State validate(QString& input, int&) const override
    {
        return input.size() <= m_limit ? Acceptable : Invalid;
    }

private:
    int m_limit;
};

bool isReturn(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool insertsText(const QKeyEvent* event)
{
    if (isReturn(event))
        return true;
    return !event->text().isEmpty() && event->text().front().isPrint() &&
           !(event->modifiers() & Qt::ControlModifier);
}

} // namespace

SingleLineBox::SingleLineBox(int typingLimit, QWidget* parent) : QLineEdit(parent)
{
    setValidator(new TypingLimit(typingLimit, this));
}

void SingleLineBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    selectAll();
}

MultiLineBox::MultiLineBox(int typingLimit, QWidget* parent)
    : QPlainTextEdit(parent), m_typingLimit(typingLimit)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
}

void SingleLineBox::keyPressEvent(QKeyEvent* event)
{
    QLineEdit::keyPressEvent(event);
    if (isReturn(event) && event->modifiers() == Qt::NoModifier)
        focusNextChild();
}

void MultiLineBox::keyPressEvent(QKeyEvent* event)
{
    if (isReturn(event) && (!m_lineBreaks || !(event->modifiers() & Qt::ShiftModifier))) {
        event->accept();
        if (!(event->modifiers() & Qt::ShiftModifier))
            focusNextChild();
        return;
    }
    if (insertsText(event) && room() < 1) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MultiLineBox::insertFromMimeData(const QMimeData* source)
{
    if (source->hasText())
        insertPlainText(source->text().left(std::max(room(), 0)));
}

void MultiLineBox::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    selectAll();
}

int MultiLineBox::room() const
{
    // The document counts one paragraph end more than the text has.
    const int length = document()->characterCount() - 1;
    return m_typingLimit - (length - int(textCursor().selectedText().size()));
}

} // namespace editor
