#pragma once

#include "posixfilesystem.h"

#include <map>

// Real files, except that chosen calls fail with the error a broken, full or missing device would
// give: errors a test cannot cause on a real disk, least of all as root.
class FaultyFileSystem final : public editor::FileSystem {
public:
    enum class Call {
        LookUp,
        Open,
        Lock,
        Length,
        Read,
        Write,
        CopyRecords,
        Flush,
        Truncate,
        CreateReplacement,
        Replace,
        Remove
    };

    // After `skip` calls that succeed, the next `times` calls fail with `error`. A failing copy of
    // records fails halfway, after the first half of them.
    void fail(Call call, int error, int times = 1, int skip = 0) { m_faults[call] = {error, skip, times}; }
    int calls(Call call) const;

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

private:
    struct Fault {
        int error = 0;
        int skip = 0;
        int times = 0;
    };
    // Counts the call; the error it must fail with, or 0.
    int injected(Call call);

    editor::PosixFileSystem m_real;
    std::map<Call, Fault> m_faults;
    std::map<Call, int> m_calls;
};
