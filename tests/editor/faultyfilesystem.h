#pragma once

#include "editor/posixfilesystem.h"
#include "tests/support/failingfileops.h"

#include <map>
#include <variant>
#include <vector>

// Real files, except that chosen steps fail with the error a broken, full or missing device would
// give: errors a test cannot cause on a real disk, least of all as root. Every step is logged, so
// that a test can see in which order they came. The lessons it opens go through ops(), where the
// record-level calls fail and are logged.
class FaultyFileSystem final : public editor::FileSystem {
public:
    enum class Call { LookUp, Open, CopyRecords, CreateReplacement, Replace, FlushFolder, Discard, Remove };
    struct LoggedCall {
        Call call;
        int descriptor; // of the file the call was about; -1 for a call about a name
        bool operator==(const LoggedCall&) const = default;
    };

    explicit FaultyFileSystem(editor::PosixFileSystem::Replacements replacements =
                                  editor::PosixFileSystem::Replacements::UnnamedWherePossible)
        : m_real(replacements, m_ops)
    {
    }

    // After `skip` calls that succeed, the next `times` calls fail with `error`. A failing copy of
    // records fails halfway, after the first half of them.
    void fail(Call call, int error, int times = 1, int skip = 0) { m_faults[call] = {error, skip, times}; }
    // The same for a system call under the lessons' records.
    void fail(support::FailingFileOps::Call call, int error, int times = 1, int skip = 0)
    {
        m_ops.failNext(call, error, times, skip);
    }
    support::FailingFileOps& ops() { return m_ops; }
    const support::FailingFileOps& ops() const { return m_ops; }
    int calls(Call call) const;
    const std::vector<LoggedCall>& log() const { return m_log; }
    void clearLog()
    {
        m_log.clear();
        m_ops.clearLog();
    }

    common::Result<bool> lookUp(const QString& path) override;
    common::Result<lesson::LessonFile> open(const QString& path) override;
    int copyRecords(const lesson::LessonFile& from, long long first, long long count, lesson::LessonFile& to,
                    long long at) override;
    common::Result<editor::Replacement> createReplacement(const lesson::LessonFile& like,
                                                          const QString& folder) override;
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

    support::FailingFileOps m_ops; // before m_real, which is made with it
    editor::PosixFileSystem m_real;
    std::map<Call, Fault> m_faults;
    std::map<Call, int> m_calls;
    std::vector<LoggedCall> m_log;
};

// A step of the editor or a system call under it, for tables of faults.
using FileFault = std::variant<FaultyFileSystem::Call, support::FailingFileOps::Call>;
