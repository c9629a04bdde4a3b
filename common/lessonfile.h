#pragma once

#include "common/lessonrecord.h"

#include <QString>

#include <optional>

namespace lesson {

// Reading a record that lies wholly or partly past the end of the file: not an errno value.
inline constexpr int kPastEndOfFile = -1;

// An open lesson file: a handle over POSIX calls, so that every failure keeps its errno for the
// caller to turn into a message. Records are numbered from 1.
class LessonFile {
public:
    enum class Access { ReadOnly, ReadWrite };
    enum class Durability { Flushed, Deferred };
    enum class IfMissing { Fail, Create };

    // error receives errno when nothing is returned.
    static std::optional<LessonFile> open(const QString& path, Access access, IfMissing ifMissing,
                                          int& error);
    // A file that did not exist: created for reading and writing, never through a link planted at
    // the name, with exactly the given permission bits.
    static std::optional<LessonFile> createNew(const QString& path, unsigned permissions, int& error);
    // A file without a name in the folder (O_TMPFILE), for reading and writing by its owner only;
    // EOPNOTSUPP (or what the kernel says) where the file system cannot make one.
    static std::optional<LessonFile> createUnnamed(const QString& folder, int& error);

    LessonFile(LessonFile&& other) noexcept;
    LessonFile& operator=(LessonFile&& other) noexcept;
    LessonFile(const LessonFile&) = delete;
    LessonFile& operator=(const LessonFile&) = delete;
    ~LessonFile();

    int descriptor() const { return m_fd; }

    // 0, an errno value, or kPastEndOfFile.
    int read(long long recordNumber, LessonRecord& into) const;
    // The record's 202 bytes in one write; Flushed waits until they are on the disk.
    int write(long long recordNumber, const LessonRecord& record,
              Durability durability = Durability::Flushed);
    // Whole records only: a trailing part shorter than a record is not counted.
    std::optional<long long> recordCount(int& error) const;
    int truncateToRecords(long long records);
    int flush();

private:
    explicit LessonFile(int fd) : m_fd(fd) {}
    int m_fd = -1;
};

} // namespace lesson
