#pragma once

#include "editor/posixfilesystem.h"

#include <map>
#include <vector>

// Real files, except that chosen calls fail with the error a broken, full or missing device would
// give: errors a test cannot cause on a real disk, least of all as root. Every call is logged, so
// that a test can see what reached the disk and in which order.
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
        FlushFolder,
        Discard,
        Remove
    };
    struct LoggedCall {
        Call call;
        int descriptor; // of the file the call was about; -1 for a call about a name
        bool operator==(const LoggedCall&) const = default;
    };

    explicit FaultyFileSystem(editor::PosixFileSystem::Replacements replacements =
                                  editor::PosixFileSystem::Replacements::UnnamedWherePossible)
        : m_real(replacements)
    {
    }

    // After `skip` calls that succeed, the next `times` calls fail with `error`. A failing copy of
    // records fails halfway, after the first half of them; so does a failing write once writes tear.
    void fail(Call call, int error, int times = 1, int skip = 0) { m_faults[call] = {error, skip, times}; }
    void tearFailingWrites() { m_tearWrites = true; }
    int calls(Call call) const;
    const std::vector<LoggedCall>& log() const { return m_log; }
    void clearLog() { m_log.clear(); }

    int lookUp(const QString& path, bool& exists) override;
    std::optional<lesson::LessonFile> open(const QString& path, int& error) override;
    int lock(lesson::LessonFile& file) override;
    std::optional<long long> length(const lesson::LessonFile& file, int& error) override;
    int read(const lesson::LessonFile& file, long long recordNumber, lesson::LessonRecord& into) override;
    int write(lesson::LessonFile& file, long long recordNumber, const lesson::LessonRecord& record) override;
    int copyRecords(const lesson::LessonFile& from, long long first, long long count, lesson::LessonFile& to,
                    long long at) override;
    int flush(lesson::LessonFile& file) override;
    int truncate(lesson::LessonFile& file, long long records) override;
    std::optional<editor::Replacement> createReplacement(const lesson::LessonFile& like,
                                                         const QString& folder, int& error) override;
    int replace(editor::Replacement& replacement, const QString& path) override;
    int flushFolder(const QString& path) override;
    void discard(editor::Replacement& replacement) override;
    int remove(const QString& path) override;

private:
    struct Fault {
        int error = 0;
        int skip = 0;
        int times = 0;
    };
    // Logs the call; the error it must fail with, or 0.
    int injected(Call call, int descriptor = -1);

    editor::PosixFileSystem m_real;
    std::map<Call, Fault> m_faults;
    std::map<Call, int> m_calls;
    std::vector<LoggedCall> m_log;
    bool m_tearWrites = false;
};
