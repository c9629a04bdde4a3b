#include "lessontool/lessonexport.h"

#include "common/codepage.h"

#include <algorithm>
#include <array>

namespace lessontool {
namespace {

using namespace lesson;

constexpr std::array<int, 5> kTextSlots = {Question, CorrectAnswer, WrongAnswer1, WrongAnswer2, WrongAnswer3};
constexpr std::array<int, 5> kSoundSlots = {QuestionSound, CorrectSound, WrongSound1, WrongSound2,
                                            WrongSound3};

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
    const bool withSounds = std::any_of(questions.begin(), questions.end(), [](const LessonRecord& record) {
        return std::any_of(kSoundSlots.begin(), kSoundSlots.end(),
                           [&record](int slot) { return !record.text(slot).isEmpty(); });
    });
    std::vector<QStringList> rows;
    rows.reserve(questions.size());
    for (const LessonRecord& record : questions) {
        QStringList row;
        for (int slot : kTextSlots)
            row << slotText(record, slot);
        if (withSounds) {
            for (int slot : kSoundSlots)
                row << slotText(record, slot);
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace lessontool
