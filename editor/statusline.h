#pragma once

#include "common/lessoncheck.h"

#include <QString>

#include <vector>

namespace editor {

// What the status line says of a lesson: that the runner runs it (and the first warning), or the
// first reason it would refuse it.
QString lessonStatus(const lesson::CheckedLesson& checked);

// Which characters of a box's text will not be stored as they are shown.
struct UnstoredText {
    qsizetype keptLength = 0;           // characters of the shown text that fit the slot
    std::vector<qsizetype> unencodable; // places of characters that will be stored as '?'

    bool storedWhole(qsizetype shownLength) const { return keptLength == shownLength && unencodable.empty(); }
};
UnstoredText unstoredText(const QString& shown, int slotWidth);

// What the status line says while the author types such a text; empty when it is stored whole.
QString typingStatus(const UnstoredText& unstored, qsizetype shownLength, int slotWidth);

// What the status line says of a table cell whose text is not stored whole; empty when it is.
QString cellStatus(const QString& field, qint64 record, const UnstoredText& unstored, qsizetype shownLength,
                   int slotWidth);

} // namespace editor
