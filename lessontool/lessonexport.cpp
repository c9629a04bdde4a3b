#include "lessontool/lessonexport.h"

#include "common/codepage.h"
#include "lessontool/csvcolumns.h"

#include <algorithm>

namespace lessontool {
namespace {

using namespace lesson;

// Blanks at the end are only padding; blanks at the start are the author's and are kept, so that
// importing the row gives the slot's bytes again.
QString slotText(const LessonRecord& record, int slot)
{
    QString text = fromCodePage(record.raw(slot));
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return shownLineBreaks(text);
}

} // namespace

std::vector<QStringList> exportRows(const std::vector<LessonRecord>& questions)
{
    const auto sounds = kColumnSlots.begin() + kTextColumns;
    const bool withSounds = std::any_of(questions.begin(), questions.end(), [&](const LessonRecord& record) {
        return std::any_of(sounds, kColumnSlots.end(),
                           [&record](int slot) { return !record.text(slot).isEmpty(); });
    });
    const auto columnsEnd = withSounds ? kColumnSlots.end() : sounds;
    std::vector<QStringList> rows;
    rows.reserve(questions.size());
    for (const LessonRecord& record : questions) {
        QStringList row;
        for (auto slot = kColumnSlots.begin(); slot != columnsEnd; ++slot)
            row << slotText(record, *slot);
        rows.push_back(row);
    }
    return rows;
}

} // namespace lessontool
