#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace support {

// A named pipe that a thread feeds with `line` over and over, for as long as a reader keeps it
// open and until the object goes: input with no end, for code that must read only so much.
class EndlessFifo {
public:
    EndlessFifo(const QByteArray& path, const QByteArray& line)
        : m_made(::mkfifo(path.constData(), 0600) == 0), m_writer([this, path, line] { feed(path, line); })
    {
    }
    ~EndlessFifo()
    {
        m_stop = true;
        m_writer.join();
    }
    EndlessFifo(const EndlessFifo&) = delete;
    EndlessFifo& operator=(const EndlessFifo&) = delete;

    bool made() const { return m_made; }
    // Bytes that went into the pipe so far, what the reader took and what waits in the pipe.
    long long written() const { return m_written; }

private:
    void feed(const QByteArray& path, const QByteArray& line)
    {
        // The reader's close must end the writes with EPIPE, not end the test with SIGPIPE.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        QByteArray chunk;
        while (chunk.size() < 65536)
            chunk += line;
        int fd = -1;
        while (!m_stop && fd < 0) {
            fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); // ENXIO until a reader opens it
            if (fd < 0)
                ::usleep(1000);
        }
        while (!m_stop && fd >= 0) {
            const ssize_t n = ::write(fd, chunk.constData(), size_t(chunk.size()));
            if (n > 0) {
                m_written += n;
            } else if (n < 0 && errno == EAGAIN) {
                pollfd out{fd, POLLOUT, 0};
                ::poll(&out, 1, 10);
            } else if (errno != EINTR) {
                break; // EPIPE: the reader has gone
            }
        }
        if (fd >= 0)
            ::close(fd);
    }

    bool m_made;
    std::atomic<bool> m_stop = false;
    std::atomic<long long> m_written = 0;
    std::thread m_writer;
};

} // namespace support
