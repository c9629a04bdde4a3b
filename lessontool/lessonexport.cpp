#include "lessontool/lessonexport.h"

#include "common/codepage.h"
#include "lessontool/csv.h"
#include "lessontool/csvcolumns.h"
#include "lessontool/lessonimport.h"
#include "lessontool/texts.h"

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

QByteArray exportCsv(const std::vector<LessonRecord>& records, common::CsvTexts texts)
{
    const LessonRecord& header = records.front();
    std::vector<CsvSetting> settings;
    for (const HeaderSetting& setting : kHeaderSettings) {
        const QString text = slotText(header, setting.slot);
        if (setting.shown || !text.isEmpty())
            settings.push_back({QLatin1String(setting.key), text, {}});
    }
    const auto questions = records.begin() + 1;
    const auto sounds = kColumnSlots.begin() + kTextColumns;
    const bool withSounds = std::any_of(questions, records.end(), [&](const LessonRecord& record) {
        return std::any_of(sounds, kColumnSlots.end(),
                           [&record](int slot) { return !record.text(slot).isEmpty(); });
    });
    const auto columnsEnd = withSounds ? kColumnSlots.end() : sounds;
    std::vector<QStringList> rows{texts::columnNames(withSounds)};
    for (auto record = questions; record != records.end(); ++record) {
        QStringList row;
        for (auto slot = kColumnSlots.begin(); slot != columnsEnd; ++slot)
            row << slotText(*record, *slot);
        rows.push_back(row);
    }
    return writeCsv(rows, settings, texts);
}

} // namespace lessontool
