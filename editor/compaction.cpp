#include "editor/compaction.h"

#include "common/filename.h"
#include "editor/replacementfiles.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <climits>
#include <functional>
#include <initializer_list>
#include <vector>

using lesson::kRecordLength;
using lesson::LessonFile;
using lesson::recordOffset;

namespace editor {
namespace {

constexpr off_t kPageSize = 4096;

// copy_file_range is not there on every kernel and file system, nor for ranges in the same file.
bool copyRangeUnsupported(int error)
{
    return error == EXDEV || error == ENOSYS || error == EOPNOTSUPP || error == EINVAL;
}

int copyThroughBuffer(const LessonFile& from, off_t in, LessonFile& to, off_t out, long long remaining)
{
    // At most 1 MB, front to back: the editor's memory does not grow with the lesson.
    std::vector<char> buffer(size_t(std::clamp<long long>(remaining, 1, 1024 * 1024)));
    while (remaining > 0) {
        const size_t chunk = size_t(std::min<long long>(remaining, (long long)buffer.size()));
        int error = lesson::readFully(from.ops(), from.descriptor(), buffer.data(), chunk, in);
        if (error == 0)
            error = lesson::writeFully(to.ops(), to.descriptor(), buffer.data(), chunk, out);
        if (error != 0)
            return error;
        in += off_t(chunk);
        out += off_t(chunk);
        remaining -= (long long)chunk;
    }
    return 0;
}

} // namespace

int copyRecords(const LessonFile& from, long long first, long long count, LessonFile& to, long long at)
{
    off_t in = recordOffset(first);
    off_t out = recordOffset(at);
    long long remaining = count * kRecordLength;
    // In the kernel: no copy through our memory, and a clone where the file system offers it; but
    // only between offsets equally placed within a page, since the kernel copies any other ranges
    // piece by piece, slower than our buffer does.
    if (from.descriptor() != to.descriptor() && in % kPageSize == out % kPageSize) {
        while (remaining > 0) {
            const size_t chunk = size_t(std::min<long long>(remaining, 1LL << 30));
            const ssize_t n = from.ops().copyFileRange(from.descriptor(), &in, to.descriptor(), &out, chunk);
            if (n > 0) {
                remaining -= n;
                continue;
            }
            if (n == 0)
                return lesson::kPastEndOfFile;
            if (errno == EINTR)
                continue;
            if (copyRangeUnsupported(errno))
                break;
            return errno;
        }
    }
    return copyThroughBuffer(from, in, to, out, remaining);
}

int compactLesson(LessonFile& lesson, long long records)
{
    const common::Result<long long> length = lesson.size();
    if (!length)
        return length.error();
    // Never lengthened: a file that someone else shortened keeps what it has.
    if (*length <= records * kRecordLength)
        return 0;
    const int error = lesson.truncateToRecords(records);
    return error != 0 ? error : lesson.flush();
}

namespace {

struct RecordRange {
    long long first;
    long long count;
};

// A lesson reached through a symbolic link stays a link: the file it leads to is the one replaced.
QString replacedFile(lesson::FileOps& ops, const QString& path)
{
    std::array<char, PATH_MAX> resolved{};
    if (!ops.realpath(lesson::pathBytes(path).constData(), resolved.data()))
        return path;
    return lesson::pathFromBytes(QByteArray(resolved.data()));
}

int copyRanges(const LessonFile& from, LessonFile& to, std::initializer_list<RecordRange> ranges)
{
    long long at = 1;
    for (const RecordRange& range : ranges) {
        if (range.count > 0) {
            const int error = copyRecords(from, range.first, range.count, to, at);
            if (error != 0)
                return error;
        }
        at += range.count;
    }
    return 0;
}

// Replaces the lesson at path by a new file that `fill` writes.
int replaceThroughCopy(LessonFile& lesson, const QString& path, const std::function<int(LessonFile&)>& fill)
{
    const QString target = replacedFile(lesson.ops(), path);
    // In the folder of the file it replaces, so that the rename stays within one file system.
    common::Result<Replacement> copy = createReplacement(lesson, QFileInfo(target).absolutePath());
    if (!copy)
        return copy.error();
    // Locked from the start: no moment in which a second editor could take the new lesson, nor
    // take it for the leftover of a killed one. A file system without locks still edits; one that
    // fails to lock would leave the new lesson open to a second editor.
    int error = copy->file.lock();
    if (error == ENOLCK || error == EOPNOTSUPP)
        error = 0;
    if (error == 0)
        error = fill(copy->file);
    if (error == 0)
        error = copy->file.flush();
    // Another program may have put a new lesson at the name while the records were copied.
    if (error == 0)
        error = lesson.isAt(target);
    if (error == 0)
        error = replaceLesson(*copy, target);
    if (error != 0) {
        discardReplacement(*copy);
        return error;
    }
    // The rename is done; a folder that cannot be flushed only leaves it less sure to survive a
    // power cut, which is no reason to report the deletion as failed.
    flushFolder(lesson.ops(), target);
    lesson = std::move(copy->file);
    return 0;
}

// The question number of a record at `place` as the record stores it: its first digits, padded
// with blanks. Made from bytes, since a rewrite renumbers every later record.
std::array<char, lesson::kNumberSlotWidth> placeNumber(long long place)
{
    std::array<char, 24> digits{};
    char* end = std::to_chars(digits.data(), digits.data() + digits.size(), place - 1).ptr;
    std::array<char, lesson::kNumberSlotWidth> number;
    number.fill(' ');
    std::copy(digits.data(), std::min(end, digits.data() + number.size()), number.begin());
    return number;
}

constexpr long long kRecordsAtATime = 4096; // 800 KB
constexpr int kNumberOffset = lesson::slotOffset(lesson::kSlotCount);

// Reads records first to first + count - 1 a part at a time and hands each part to `each` with the
// number of its first record.
int forEachPart(const LessonFile& lesson, long long first, long long count,
                const std::function<int(long long, std::vector<char>&)>& each)
{
    std::vector<char> bytes;
    for (long long done = 0; done < count;) {
        const long long part = std::min<long long>(count - done, kRecordsAtATime);
        bytes.resize(size_t(part) * kRecordLength);
        if (const int error = lesson::readFully(lesson.ops(), lesson.descriptor(), bytes.data(), bytes.size(),
                                                recordOffset(first + done)))
            return error;
        if (const int error = each(first + done, bytes))
            return error;
        done += part;
    }
    return 0;
}

// Copies kept records that take the numbers of their new places.
int copyRenumbered(const LessonFile& from, const KeptRecords& kept, LessonFile& to)
{
    return forEachPart(from, kept.first, kept.count, [&](long long number, std::vector<char>& bytes) {
        const long long place = number - kept.first + kept.at;
        for (size_t at = 0; at < bytes.size(); at += kRecordLength) {
            const auto digits = placeNumber(place + (long long)(at / kRecordLength));
            std::copy(digits.begin(), digits.end(), bytes.begin() + std::ptrdiff_t(at + kNumberOffset));
        }
        return lesson::writeFully(to.ops(), to.descriptor(), bytes.data(), bytes.size(), recordOffset(place));
    });
}

// Moves the records back up, from the last one moved, and puts the deleted record back. Each step
// leaves a state that the moves down or up can go on from, so a failure here is retried forward.
void moveBack(LessonFile& lesson, RecordDeletion& deletion)
{
    for (; deletion.movedInPlace > 0; --deletion.movedInPlace) {
        const long long to = deletion.number + deletion.movedInPlace;
        if (copyRecords(lesson, to - 1, 1, lesson, to) != 0)
            return;
    }
    if (lesson.write(deletion.number, deletion.deleted, LessonFile::Durability::Deferred) != 0)
        return;
    // The file now holds what it held before; a flush that fails leaves it no worse than that.
    lesson.flush();
}

int deleteInPlace(LessonFile& lesson, RecordDeletion& deletion)
{
    if (deletion.movedInPlace == 0) {
        const int error = lesson.read(deletion.number, deletion.deleted);
        if (error != 0)
            return error;
    }
    // One record at a time from the front: a record is never copied over one not yet copied.
    for (; deletion.number + deletion.movedInPlace < deletion.records; ++deletion.movedInPlace) {
        const long long to = deletion.number + deletion.movedInPlace;
        const int error = copyRecords(lesson, to + 1, 1, lesson, to);
        if (error != 0) {
            moveBack(lesson, deletion);
            return error;
        }
    }
    // The moved records are on the disk before the file is cut.
    const int error = lesson.flush();
    if (error != 0) {
        moveBack(lesson, deletion);
        return error;
    }
    deletion.removed = true;
    return compactLesson(lesson, deletion.records - 1);
}

} // namespace

int rewriteLesson(LessonFile& lesson, const QString& path, long long records,
                  const std::vector<KeptRecords>& kept,
                  const std::vector<std::pair<qint64, lesson::LessonRecord>>& written)
{
    return replaceThroughCopy(lesson, path, [&](LessonFile& copy) {
        for (const KeptRecords& range : kept) {
            if (range.count <= 0)
                continue;
            const int error = range.renumbered
                                  ? copyRenumbered(lesson, range, copy)
                                  : copyRecords(lesson, range.first, range.count, copy, range.at);
            if (error != 0)
                return error;
        }
        for (const auto& [number, record] : written) {
            if (const int error = copy.write(number, record, LessonFile::Durability::Deferred))
                return error;
        }
        // What neither covers would be a hole: the new lesson is exactly its records long.
        return copy.truncateToRecords(records);
    });
}

common::Result<std::vector<std::pair<qint64, lesson::LessonRecord>>>
recordsNumberedElsewhere(const LessonFile& lesson, long long first, long long last)
{
    std::vector<std::pair<qint64, lesson::LessonRecord>> found;
    const int error =
        forEachPart(lesson, first, last - first + 1, [&](long long number, std::vector<char>& bytes) {
            for (size_t at = 0; at < bytes.size(); at += kRecordLength) {
                const long long place = number + (long long)(at / kRecordLength);
                const auto digits = placeNumber(place);
                if (std::equal(digits.begin(), digits.end(),
                               bytes.begin() + std::ptrdiff_t(at + kNumberOffset)))
                    continue;
                lesson::LessonRecord::Bytes raw;
                std::copy_n(bytes.begin() + std::ptrdiff_t(at), kRecordLength, raw.begin());
                found.emplace_back(place, lesson::LessonRecord::fromBytes(raw));
            }
            return 0;
        });
    if (error != 0)
        return common::Failure{error};
    return found;
}

int deleteLessonRecord(LessonFile& lesson, const QString& path, RecordDeletion& deletion)
{
    if (deletion.removed)
        return compactLesson(lesson, deletion.records - 1);
    // Neither a copy nor a move may change a file that the name no longer leads to.
    if (deletion.movedInPlace == 0) {
        if (const int error = lesson.isAt(path))
            return error;
    }
    if (!deletion.inPlace) {
        const long long after = deletion.records - deletion.number;
        const int error = replaceThroughCopy(lesson, path, [&](LessonFile& copy) {
            return copyRanges(lesson, copy, {{1, deletion.number - 1}, {deletion.number + 1, after}});
        });
        if (error == 0) {
            deletion.removed = true;
            return 0;
        }
        if (error == lesson::kNotAtItsName)
            return error;
        deletion.inPlace = true;
    }
    return deleteInPlace(lesson, deletion);
}

} // namespace editor
