/*
 * Keeps control characters out of lessons from two sides: a scan of the records in a file, and a
 * replacement in text on its way into a record.
 */
#include "editor/lessonbytes.h"

#include <algorithm>
#include <vector>

using namespace lesson;

namespace editor {

common::Result<bool> holdsOnlyLessonBytes(const LessonFile& file, long long records)
{
    // A block of whole records at a time: a large lesson is read in a few calls.
    constexpr long long kBlockRecords = 512;
    std::vector<char> block(size_t(kBlockRecords * kRecordLength));
    for (long long first = 1; first <= records; first += kBlockRecords) {
        // 1300 records are read as 512, 512 and 276. Only these bytes are scanned, since the rest
        // of the block still holds the previous read.
        const size_t bytes = size_t(std::min(kBlockRecords, records - first + 1) * kRecordLength);
        if (const int error =
                readFully(file.ops(), file.descriptor(), block.data(), bytes, recordOffset(first)))
            return common::Failure{error};
        // Without the cast, a byte from 0x80 up would be negative where char is signed, and count
        // as a control character.
        const auto foreign = [](char byte) {
            const auto b = static_cast<unsigned char>(byte);
            return b < 0x20 && b != '\r' && b != '\n';
        };
        if (std::any_of(block.begin(), block.begin() + qsizetype(bytes), foreign))
            return false;
    }
    return true;
}

QString withoutControlCharacters(const QString& text)
{
    // Only LF is spared here: a CR, which the scan accepts, becomes a blank.
    QString kept = text;
    for (QChar& c : kept) {
        if (c.unicode() < 0x20 && c != QLatin1Char('\n'))
            c = QLatin1Char(' ');
    }
    return kept;
}

} // namespace editor
