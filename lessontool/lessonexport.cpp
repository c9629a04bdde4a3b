#include "lessontool/lessonexport.h"

#include "common/codepage.h"
#include "lessontool/csv.h"
#include "lessontool/csvcolumns.h"
#include "lessontool/lessonimport.h"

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

QByteArray exportCsv(const std::vector<LessonRecord>& records)
{
    const LessonRecord& header = records.front();
    const std::vector<CsvSetting> settings = {
        {QLatin1String(kTitleSetting), slotText(header, Title), {}},
        {QLatin1String(kFontSizeSetting), slotText(header, FontSize), {}},
        {QLatin1String(kIntroductionSetting), slotText(header, Introduction1), {}},
        {QLatin1String(kHelpSetting), slotText(header, Help1), {}}};
    const auto questions = records.begin() + 1;
    const auto sounds = kColumnSlots.begin() + kTextColumns;
    const bool withSounds = std::any_of(questions, records.end(), [&](const LessonRecord& record) {
        return std::any_of(sounds, kColumnSlots.end(),
                           [&record](int slot) { return !record.text(slot).isEmpty(); });
    });
    const auto columnsEnd = withSounds ? kColumnSlots.end() : sounds;
    std::vector<QStringList> rows{columnNames(withSounds)};
    for (auto record = questions; record != records.end(); ++record) {
        QStringList row;
        for (auto slot = kColumnSlots.begin(); slot != columnsEnd; ++slot)
            row << slotText(*record, *slot);
        rows.push_back(row);
    }
    return writeCsv(rows, settings);
}

} // namespace lessontool
