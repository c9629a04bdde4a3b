// The record layer on any bytes: a record read from a file is the bytes that were written, and every
// slot's text survives being stored again.
#include "common/lessonfile.h"
#include "common/lessonrecord.h"
#include "fuzz/memoryfile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

using lesson::kRecordLength;
using lesson::LessonRecord;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static MemoryFile file;
    LessonRecord::Bytes bytes;
    bytes.fill(' ');
    std::memcpy(bytes.data(), data, std::min<size_t>(size, kRecordLength));
    const LessonRecord record = LessonRecord::fromBytes(bytes);
    if (record.bytes() != bytes)
        std::abort();

    for (int slot = 1; slot <= lesson::kSlotCount; ++slot) {
        LessonRecord stored;
        stored.setText(slot, record.text(slot));
        if (stored.text(slot) != record.text(slot) || stored.raw(slot).size() != lesson::slotWidth(slot))
            std::abort();
    }

    // Written at a record number the rest of the input gives, and read back.
    long long number = 1;
    if (size > kRecordLength)
        number = 1 + data[kRecordLength] % 64;
    file.fill(nullptr, 0);
    common::Result<lesson::LessonFile> opened =
        lesson::LessonFile::open(file.path(), lesson::LessonFile::Access::ReadWrite,
                                 lesson::LessonFile::IfMissing::Fail, lesson::posixFileOps());
    if (!opened || opened->write(number, record, lesson::LessonFile::Durability::Deferred) != 0)
        std::abort();
    LessonRecord back;
    if (opened->read(number, back) != 0 || back != record ||
        opened->read(number + 1, back) != lesson::kPastEndOfFile)
        std::abort();
    const common::Result<long long> count = opened->recordCount();
    if (!count || *count != number)
        std::abort();
    return 0;
}
