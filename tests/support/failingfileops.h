#pragma once

#include "common/fileops.h"

#include <climits>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace support {

// The real system calls, except that the n-th call of a chosen kind fails with a chosen errno, as
// a broken or full device would make it fail, once or from then on. Every call is logged, so that
// a test can see what reached the disk and in which order.
class FailingFileOps final : public lesson::FileOps {
public:
    enum class Call {
        Open,
        Openat,
        Close,
        Pread,
        Pwrite,
        CopyFileRange,
        Fdatasync,
        Fsync,
        Ftruncate,
        Stat,
        Fstat,
        Fstatat,
        Fchown,
        Fchmod,
        Fcntl,
        Flock,
        Rename,
        Unlink,
        Mkdir,
        Unlinkat,
        Linkat,
        Getdents,
        Realpath,
    };
    // Every kind, for tables that fail each in turn.
    static std::vector<Call> allCalls();
    struct LoggedCall {
        Call call;
        int descriptor; // -1 for a call about a name
        bool operator==(const LoggedCall&) const = default;
    };
    // As many times as there will be calls: the device does not come back.
    static constexpr int kEveryTime = INT_MAX;

    // Counting from 1, and calls of every descriptor together: calls nth to nth + times - 1 fail.
    void failNth(Call call, int nth, int error, int times = 1) { m_faults[call] = {nth, error, times}; }
    // After `skip` more calls that succeed, the next `times` calls fail.
    void failNext(Call call, int error, int times = 1, int skip = 0)
    {
        failNth(call, calls(call) + skip + 1, error, times);
    }
    // The device is back: no call fails any more.
    void stopFailing() { m_faults.clear(); }
    // Runs once, before the next call of that kind is made: another program acting meanwhile.
    void beforeNext(Call call, std::function<void()> action) { m_before[call] = std::move(action); }
    // A failing pwrite writes the first half of its bytes, as a device that fails in the middle.
    void tearFailingWrites(bool tear = true) { m_tearWrites = tear; }
    // A file system that cannot make files without a name: an O_TMPFILE open fails with EOPNOTSUPP.
    void refuseUnnamedFiles() { m_refuseUnnamed = true; }
    const std::vector<LoggedCall>& log() const { return m_log; }
    void clearLog() { m_log.clear(); }
    int calls(Call call) const;

    int open(const char* path, int flags, mode_t mode) override;
    int openat(int folder, const char* name, int flags, mode_t mode) override;
    int close(int fd) override;
    ssize_t pread(int fd, void* into, size_t count, off_t offset) override;
    ssize_t pwrite(int fd, const void* from, size_t count, off_t offset) override;
    ssize_t copyFileRange(int fromFd, off_t* fromOffset, int toFd, off_t* toOffset, size_t count) override;
    int fdatasync(int fd) override;
    int fsync(int fd) override;
    int ftruncate(int fd, off_t length) override;
    int stat(const char* path, struct stat* info) override;
    int fstat(int fd, struct stat* info) override;
    int fstatat(int folder, const char* name, struct stat* info, int flags) override;
    int fchown(int fd, uid_t owner, gid_t group) override;
    int fchmod(int fd, mode_t mode) override;
    int fcntl(int fd, int command, int argument) override;
    int flock(int fd, int operation) override;
    int rename(const char* from, const char* to) override;
    int unlink(const char* path) override;
    int mkdir(const char* path, mode_t mode) override;
    int unlinkat(int folder, const char* name, int flags) override;
    int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) override;
    ssize_t getdents(int folder, void* into, size_t count) override;
    char* realpath(const char* path, char* resolved) override;

private:
    struct Fault {
        int nth = 0;
        int error = 0;
        int times = 0;
    };
    // Logs the call; true, with errno set, when it is the one to fail.
    bool fails(Call call, int descriptor);

    lesson::FileOps& m_real = lesson::posixFileOps();
    std::map<Call, Fault> m_faults;
    std::map<Call, std::function<void()>> m_before;
    std::map<Call, int> m_calls;
    std::vector<LoggedCall> m_log;
    bool m_tearWrites = false;
    bool m_refuseUnnamed = false;
};

// The call's name as it is written in the code, for messages and the names of table rows.
std::string nameOf(FailingFileOps::Call call);
void PrintTo(FailingFileOps::Call call, std::ostream* out);

} // namespace support
