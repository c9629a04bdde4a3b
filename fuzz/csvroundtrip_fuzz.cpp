// quizlesson's import, export and import again, on any bytes as the CSV file (settings lines for
// the header included): what the first import makes, the export and the second import must give
// back record for record, header first, with or without --truncate (the input's first byte
// chooses).
#include "lessontool/csv.h"
#include "lessontool/lessonexport.h"
#include "lessontool/lessonimport.h"

#include <algorithm>
#include <cstdlib>

namespace {

using namespace lessontool;

ImportedLesson importCsv(const QByteArray& csv, Overlong overlong)
{
    const QString text = decodeText(csv).text;
    const auto table = readCsv(text, guessSeparator(text));
    if (!table)
        return {};
    return importLesson(*table, {}, overlong);
}

bool sameBytes(const std::vector<lesson::LessonRecord>& a, const std::vector<lesson::LessonRecord>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const auto& x, const auto& y) { return x.bytes() == y.bytes(); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const Overlong overlong = data[0] % 2 ? Overlong::Truncate : Overlong::Refuse;
    const QByteArray csv(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const ImportedLesson first = importCsv(csv, overlong);
    if (first.records.empty())
        return 0;

    // What the export writes fits a slot as it is: the second import never needs to cut.
    const ImportedLesson second = importCsv(exportCsv(first.records), Overlong::Refuse);
    if (!second.problems.empty() || !sameBytes(first.records, second.records))
        std::abort();
    return 0;
}
