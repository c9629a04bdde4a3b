/*
 * Settles the two header values that have limits, the question total and the font size, in the
 * record it is given. The total comes first; the font size then yields both what its slot keeps
 * and the points for the layout. Sentences about replaced values collect in the result for the
 * caller.
 */
#include "editor/headerrules.h"

#include "common/lessoncheck.h"
#include "common/numbers.h"

#include <QCoreApplication>

using namespace lesson;

namespace editor {
namespace {

// A total that is not a whole number is the lesson check's to name; the rules leave it as typed.
void applyTotalRule(LessonRecord& header, long long questionRecords, QStringList& changes)
{
    const QString typed = header.text(TotalQuestions);
    bool whole = false;
    // This also fails on a number too big for long long, so such a total stays as typed.
    const long long total = typed.toLongLong(&whole);
    QString kept;
    if (typed.isEmpty()) {
        kept = QStringLiteral("1");
        changes << QCoreApplication::translate("editor", "Total Number of Questions is blank: 1 is kept");
    } else if (!whole) {
        return;
    } else if (total < 1) {
        kept = QStringLiteral("1");
        changes << QCoreApplication::translate("editor",
                                               "Total Number of Questions %1 is less than 1: 1 is kept")
                       .arg(total);
    } else if (total > questionRecords && questionRecords > 0) {
        // A header written before its questions keeps the total the author means to reach.
        kept = QString::number(questionRecords);
        changes << QCoreApplication::translate("editor",
                                               "Total Number of Questions %1 is more than the %2: %3 is kept")
                       .arg(QString::number(total), lesson::questionsText(int(questionRecords)), kept);
    } else {
        // Any total from 1 up stays while the lesson has no questions yet; with 5 questions, 5
        // stays and 8 becomes 5.
        return;
    }
    header.setText(TotalQuestions, kept);
}

} // namespace

HeaderRules applyHeaderRules(LessonRecord& header, long long questionRecords)
{
    HeaderRules rules;
    applyTotalRule(header, questionRecords, rules.changes);

    const QString typed = header.text(FontSize);
    const double leading = leadingNumber(typed);
    // Negated so that a NaN would also get 12 points. The slot keeps what was typed.
    if (!(leading > 1)) {
        rules.questionPoints = QStringLiteral("12");
        return rules;
    }
    // The fraction goes before the limit is tested: 40.9 gives 40 points and its slot stays, while
    // 41 puts 45 in the slot and 40 in the layout.
    const double points = wholePart(leading);
    if (points > 40) {
        header.setText(FontSize, QStringLiteral("45"));
        rules.questionPoints = QStringLiteral("40");
        // A slot that already holds 45 is not reported again at each save.
        if (typed != QStringLiteral("45"))
            rules.changes << QCoreApplication::translate("editor", "Font size %1 is more than %2: 45 is kept")
                                 .arg(typed, points > 45 ? QStringLiteral("45") : QStringLiteral("40"));
        return rules;
    }
    rules.questionPoints = QString::number(static_cast<long long>(points));
    return rules;
}

} // namespace editor
