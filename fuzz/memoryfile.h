#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

// A file in memory that code which opens files by name can read: the fuzz input as a file, without
// touching the disk on every run.
class MemoryFile {
public:
    MemoryFile() : m_fd(::memfd_create("fuzz-input", MFD_CLOEXEC)) {}
    ~MemoryFile() { ::close(m_fd); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    QString path() const { return QStringLiteral("/proc/self/fd/") + QString::number(m_fd); }
    void fill(const uint8_t* data, size_t size)
    {
        if (::ftruncate(m_fd, 0) != 0)
            ::abort();
        size_t done = 0;
        while (done < size) {
            const ssize_t n = ::pwrite(m_fd, data + done, size - done, off_t(done));
            if (n <= 0)
                ::abort();
            done += size_t(n);
        }
    }

private:
    int m_fd;
};
