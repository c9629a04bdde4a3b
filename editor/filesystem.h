#pragma once

#include "lessonfile.h"

#include <QString>

#include <optional>

namespace editor {

// Everything the editor does to files, in one place, so that a test can make any call fail with
// the error a real device would give. Errors are errno values (or lesson::kPastEndOfFile); 0 is
// success.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Whether a file of that name exists; an error when the name or its folder cannot be looked up.
    virtual int lookUp(const QString& path, bool& exists) = 0;
    // Opens for reading and writing, creating an empty file when there is none.
    virtual std::optional<lesson::LessonFile> open(const QString& path, int& error) = 0;
    // An exclusive advisory lock, without waiting: EWOULDBLOCK while another editor holds it.
    virtual int lock(lesson::LessonFile& file) = 0;
    virtual std::optional<long long> length(const lesson::LessonFile& file, int& error) = 0;

    virtual int read(const lesson::LessonFile& file, int recordNumber, lesson::LessonRecord& into) = 0;
    // Written whole and flushed to the disk before it returns.
    virtual int write(lesson::LessonFile& file, int recordNumber, const lesson::LessonRecord& record) = 0;
    // Copies records first to first + count - 1 to record `at` onwards, without flushing. Within one
    // file the records may only move towards its start.
    virtual int copyRecords(const lesson::LessonFile& from, long long first, long long count,
                            lesson::LessonFile& to, long long at) = 0;
    virtual int flush(lesson::LessonFile& file) = 0;
    virtual int truncate(lesson::LessonFile& file, long long records) = 0;

    // Removes whatever is at path (a link is removed, not followed), then creates a new empty file
    // there with the permission bits of the file `like`.
    virtual std::optional<lesson::LessonFile> createReplacement(const QString& path, const QString& like,
                                                                int& error) = 0;
    // Renames from over to in one step and makes the rename itself durable.
    virtual int replace(const QString& from, const QString& to) = 0;
    virtual int remove(const QString& path) = 0;
};

} // namespace editor
