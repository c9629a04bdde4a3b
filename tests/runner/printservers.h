#pragma once

#include "tests/support/environmentoverride.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QThread>

#include <cups/cups.h>

#include <optional>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// A print server on 127.0.0.1 as libcups finds it through CUPS_SERVER. The silent one takes
// connections and never answers, like a school server that hangs; the absent one refuses them.
class TestPrintServer {
public:
    enum Kind { Silent, Absent };
    explicit TestPrintServer(Kind kind)
    {
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), length);
        ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        if (kind == Silent) {
            ::listen(m_socket, 16);
        } else {
            ::close(m_socket);
            m_socket = -1;
        }
        // libcups reads the variable afresh on every thread that asks it.
        m_server.emplace("CUPS_SERVER", "127.0.0.1:" + QByteArray::number(m_port));
    }
    // The test run's own print server, if it names one, is the one asked again afterwards.
    ~TestPrintServer()
    {
        if (m_socket >= 0)
            ::close(m_socket);
    }
    TestPrintServer(const TestPrintServer&) = delete;
    TestPrintServer& operator=(const TestPrintServer&) = delete;

private:
    std::optional<support::EnvironmentOverride> m_server;
    int m_socket = -1;
    int m_port = 0;
};

// A job as the test run's print server keeps it once it is done.
struct ServerJob {
    QString queue;
    QString media;
    QString colourMode;
};

// The newest job titled `title`, after waiting up to a minute for it to finish; none when there is
// none. (A test run that runs the suite twice leaves the first run's jobs on the server.)
inline std::optional<ServerJob> finishedJob(const QString& title)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 60000) {
        cups_job_t* jobs = nullptr;
        const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
        std::optional<ServerJob> found;
        bool done = false;
        int newest = 0;
        for (int i = 0; i < count; ++i) {
            if (title != QString::fromUtf8(jobs[i].title) || jobs[i].id < newest)
                continue;
            newest = jobs[i].id;
            done = jobs[i].state >= IPP_JSTATE_CANCELED;
            ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
            const QByteArray uri = "ipp://localhost/jobs/" + QByteArray::number(jobs[i].id);
            ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
            ipp_t* answer = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/jobs/");
            const auto text = [answer](const char* name) {
                return QString::fromUtf8(
                    ippGetString(ippFindAttribute(answer, name, IPP_TAG_ZERO), 0, nullptr));
            };
            found = ServerJob{QString::fromUtf8(jobs[i].dest), text("media"), text("print-color-mode")};
            ippDelete(answer);
        }
        cupsFreeJobs(count, jobs);
        if (found && done)
            return found;
        QThread::msleep(100);
    }
    return std::nullopt;
}
