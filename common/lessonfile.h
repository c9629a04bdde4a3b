#pragma once

#include "common/fileops.h"
#include "common/lessonrecord.h"
#include "common/result.h"

#include <QString>

#include <optional>
#include <sys/stat.h>

namespace lesson {

// Where a record begins in the file; records are numbered from 1.
constexpr off_t recordOffset(long long recordNumber)
{
    return off_t(recordNumber - 1) * kRecordLength;
}

// Which file a descriptor or a name leads to, its size and its times to the nanosecond: another
// program that writes a file in place keeps its inode, never these.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    static FileStamp of(const struct stat& info);
    bool sameFileAs(const FileStamp& other) const { return device == other.device && inode == other.inode; }
    bool operator==(const FileStamp& other) const;
};

// An open lesson file: a handle over the system calls of a FileOps, so that every failure keeps
// its errno for the caller to turn into a message. Records are numbered from 1.
class LessonFile {
public:
    enum class Access { ReadOnly, ReadWrite };
    enum class Durability { Flushed, Deferred };
    enum class IfMissing { Fail, Create };

    static common::Result<LessonFile> open(const QString& path, Access access, IfMissing ifMissing,
                                           FileOps& ops);
    // A file that did not exist: created for reading and writing, never through a link planted at
    // the name, with exactly the given permission bits.
    static common::Result<LessonFile> createNew(const QString& path, unsigned permissions, FileOps& ops);
    // A file without a name in the folder (O_TMPFILE), for reading and writing by its owner only;
    // EOPNOTSUPP (or what the kernel says) where the file system cannot make one.
    static common::Result<LessonFile> createUnnamed(const QString& folder, FileOps& ops);

    LessonFile(LessonFile&& other) noexcept;
    LessonFile& operator=(LessonFile&& other) noexcept;
    LessonFile(const LessonFile&) = delete;
    LessonFile& operator=(const LessonFile&) = delete;
    ~LessonFile();

    int descriptor() const { return m_fd; }
    // The calls this file is read and written with.
    FileOps& ops() const { return *m_ops; }

    // 0, an errno value, or kPastEndOfFile.
    int read(long long recordNumber, LessonRecord& into) const;
    // The record's 202 bytes in one write; Flushed waits until they are on the disk.
    int write(long long recordNumber, const LessonRecord& record,
              Durability durability = Durability::Flushed);
    // In bytes.
    common::Result<long long> size() const;
    // Whole records only: a trailing part shorter than a record is not counted.
    common::Result<long long> recordCount() const;
    int truncateToRecords(long long records);
    int flush();
    // 0 while the name leads to this file and the file is as this handle's own last write, cut or
    // flush left it; kNotAtItsName once the name leads to another file or to none, as after another
    // program wrote a new file and renamed it over the name, or once the file's size or times
    // differ, as after another program wrote it in place (a copy over it, a shorter rewrite).
    int isAt(const QString& path) const;
    // The file as this handle last changed it (or opened it); none while that is unknown.
    const std::optional<FileStamp>& left() const { return m_left; }
    // Takes the file as it is now for what this handle left: a replacement that this program put at
    // the lesson's name, or a file whose every byte is still what this program wrote.
    void markAsLeft();
    // An exclusive advisory lock, without waiting: EWOULDBLOCK while another process holds one.
    int lock();

private:
    LessonFile(FileOps& ops, int fd) : m_ops(&ops), m_fd(fd) {}
    FileOps* m_ops;
    int m_fd = -1;
    std::optional<FileStamp> m_left;
};

// A readable description of an errno value, of kPastEndOfFile, kNotAtItsName or kFolderNotFlushed, for the
// messages every program shows about a lesson file.
QString errorText(int error);

} // namespace lesson
