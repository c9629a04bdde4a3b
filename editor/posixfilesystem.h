#pragma once

#include "filesystem.h"

namespace editor {

// The editor's files on the local disk, through POSIX calls.
class PosixFileSystem final : public FileSystem {
public:
    int lookUp(const QString& path, bool& exists) override;
    std::optional<lesson::LessonFile> open(const QString& path, int& error) override;
    int lock(lesson::LessonFile& file) override;
    std::optional<long long> length(const lesson::LessonFile& file, int& error) override;
    int read(const lesson::LessonFile& file, int recordNumber, lesson::LessonRecord& into) override;
    int write(lesson::LessonFile& file, int recordNumber, const lesson::LessonRecord& record) override;
    int copyRecords(const lesson::LessonFile& from, long long first, long long count, lesson::LessonFile& to,
                    long long at) override;
    int flush(lesson::LessonFile& file) override;
    int truncate(lesson::LessonFile& file, long long records) override;
    std::optional<lesson::LessonFile> createReplacement(const QString& path, const QString& like,
                                                        int& error) override;
    int replace(const QString& from, const QString& to) override;
    int remove(const QString& path) override;
};

} // namespace editor
