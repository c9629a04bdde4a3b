#include "editor/statusline.h"

#include "common/codepage.h"

#include <QStringList>

namespace editor {

QString lessonStatus(const lesson::CheckedLesson& checked)
{
    const QString ready =
        QStringLiteral("Ready for the runner: ") + lesson::questionsText(checked.questionCount());
    if (checked.runs() && checked.warnings.empty())
        return ready;
    const auto& reasons = checked.runs() ? checked.warnings : checked.problems;
    const lesson::LessonProblem& first = reasons.front();
    QString status = checked.runs() ? ready + QStringLiteral("; but ") : QStringLiteral("Not ready: ");
    if (first.record != 0)
        status += QStringLiteral("record %1, ").arg(first.record);
    if (!first.field.isEmpty())
        status += first.field + QStringLiteral(": ");
    status += first.message;
    if (const size_t more = reasons.size() - 1; more > 0)
        status += QStringLiteral(" (and %1 more)").arg(more);
    return status;
}

UnstoredText unstoredText(const QString& shown, int slotWidth)
{
    UnstoredText unstored;
    unstored.keptLength = shown.size();
    qsizetype stored = 0;
    for (qsizetype at = 0; at < shown.size();) {
        const char32_t c = shown.at(at).isHighSurrogate() && at + 1 < shown.size()
                               ? QChar::surrogateToUcs4(shown.at(at), shown.at(at + 1))
                               : shown.at(at).unicode();
        const qsizetype units = c > 0xFFFF ? 2 : 1;
        stored += c == U'\n' ? 2 : 1; // a line break is stored as CR LF
        if (stored > slotWidth && unstored.keptLength == shown.size())
            unstored.keptLength = at;
        if (!lesson::inCodePage(c)) {
            for (qsizetype unit = 0; unit < units; ++unit)
                unstored.unencodable.push_back(at + unit);
        }
        at += units;
    }
    return unstored;
}

QString typingStatus(const UnstoredText& unstored, qsizetype shownLength, int slotWidth)
{
    QStringList parts;
    if (unstored.keptLength < shownLength)
        parts << QStringLiteral("Only the first %1 characters are kept").arg(slotWidth);
    if (!unstored.unencodable.empty())
        parts << QStringLiteral("Stored as ?: the marked characters are not in Windows-1252");
    return parts.join(QStringLiteral("; "));
}

} // namespace editor
