#pragma once

#include "common/lessonrecord.h"

#include <QString>
#include <QStringList>

namespace editor {

// What the header rules made of a header.
struct HeaderRules {
    // The font size in points for the question layout: the whole part of the leading number, 40 at
    // most, or 12 when the slot does not begin with a number above 1.
    QString questionPoints;
    // One sentence for each value the rules changed, saying what is kept instead.
    QStringList changes;
};

// The rules the header record gets each time it is saved: a blank TotalQuestions, or one below 1,
// becomes 1, and one above the lesson's questionRecords becomes that number when there are any; a
// FontSize whose leading number exceeds 40 becomes "45".
HeaderRules applyHeaderRules(lesson::LessonRecord& header, long long questionRecords);

} // namespace editor
