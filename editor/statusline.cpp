#include "editor/statusline.h"

#include "common/codepage.h"

#include <QCoreApplication>
#include <QStringList>

namespace editor {

QString lessonStatus(const lesson::CheckedLesson& checked)
{
    const QString questions = lesson::questionsText(checked.questionCount());
    if (checked.runs() && checked.warnings.empty())
        return QCoreApplication::translate("editor", "Ready for the runner: %1").arg(questions);
    const auto& reasons = checked.runs() ? checked.warnings : checked.problems;
    const lesson::LessonProblem& first = reasons.front();
    QString reason = first.message;
    if (!first.field.isEmpty())
        reason = QCoreApplication::translate("editor", "%1: %2").arg(first.field, reason);
    if (first.record != 0)
        reason =
            QCoreApplication::translate("editor", "record %1, %2").arg(QString::number(first.record), reason);
    if (const size_t more = reasons.size() - 1; more > 0)
        reason = QCoreApplication::translate("editor", "%1 (and %2 more)").arg(reason, QString::number(more));
    return checked.runs() ? QCoreApplication::translate("editor", "Ready for the runner: %1; but %2")
                                .arg(questions, reason)
                          : QCoreApplication::translate("editor", "Not ready: %1").arg(reason);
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
        parts
            << QCoreApplication::translate("editor", "Only the first %1 characters are kept").arg(slotWidth);
    if (!unstored.unencodable.empty())
        parts << QCoreApplication::translate("editor",
                                             "Stored as ?: the marked characters are not in Windows-1252");
    return parts.join(QStringLiteral("; "));
}

QString cellStatus(const QString& field, qint64 record, const UnstoredText& unstored, qsizetype shownLength,
                   int slotWidth)
{
    if (unstored.keptLength < shownLength)
        return QCoreApplication::translate("editor", "%1 of record %2 holds %3 characters: %4 are kept")
            .arg(field, QString::number(record), QString::number(shownLength),
                 QString::number(unstored.keptLength));
    const QString why = typingStatus(unstored, shownLength, slotWidth);
    return why.isEmpty() ? why
                         : QCoreApplication::translate("editor", "%1 of record %2: %3")
                               .arg(field, QString::number(record), why);
}

} // namespace editor
