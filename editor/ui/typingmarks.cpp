#include "editor/ui/typingmarks.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCharFormat>

#include <utility>

namespace editor {
namespace {

// Start and length of each marked stretch of the text.
std::vector<std::pair<int, int>> markedRanges(const UnstoredText& unstored, qsizetype length)
{
    std::vector<std::pair<int, int>> ranges;
    for (const qsizetype at : unstored.unencodable) {
        if (at < unstored.keptLength)
            ranges.emplace_back(int(at), 1);
    }
    if (unstored.keptLength < length)
        ranges.emplace_back(int(unstored.keptLength), int(length - unstored.keptLength));
    return ranges;
}

QTextCharFormat markFormat()
{
    QTextCharFormat format;
    format.setFontStrikeOut(true);
    format.setForeground(Qt::gray);
    return format;
}

void markMultiLine(QPlainTextEdit* box, const std::vector<std::pair<int, int>>& ranges)
{
    QList<QTextEdit::ExtraSelection> marks;
    for (const auto& [start, length] : ranges) {
        QTextEdit::ExtraSelection mark{QTextCursor(box->document()), markFormat()};
        mark.cursor.setPosition(start);
        mark.cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        marks << mark;
    }
    box->setExtraSelections(marks);
}

// A line edit formats its text only through input-method attributes, which count from the cursor.
void markOneLine(QLineEdit* box, const std::vector<std::pair<int, int>>& ranges)
{
    QList<QInputMethodEvent::Attribute> formats;
    for (const auto& [start, length] : ranges)
        formats << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, start - box->cursorPosition(),
                                                length, markFormat());
    QInputMethodEvent event(QString(), formats);
    QCoreApplication::sendEvent(box, &event);
}

} // namespace

void showTypingMarks(QWidget* box, const UnstoredText& unstored)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        markOneLine(line, markedRanges(unstored, line->text().size()));
    else if (auto* text = qobject_cast<QPlainTextEdit*>(box))
        markMultiLine(text, markedRanges(unstored, text->document()->characterCount() - 1));
}

} // namespace editor
