#pragma once

#include <QByteArray>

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
        qputenv("CUPS_SERVER", "127.0.0.1:" + QByteArray::number(m_port));
    }
    // The test run's own print server, if it names one, is the one asked again afterwards.
    ~TestPrintServer()
    {
        if (m_hadServer)
            qputenv("CUPS_SERVER", m_previous);
        else
            qunsetenv("CUPS_SERVER");
        if (m_socket >= 0)
            ::close(m_socket);
    }
    TestPrintServer(const TestPrintServer&) = delete;
    TestPrintServer& operator=(const TestPrintServer&) = delete;

private:
    const bool m_hadServer = qEnvironmentVariableIsSet("CUPS_SERVER");
    const QByteArray m_previous = qgetenv("CUPS_SERVER");
    int m_socket = -1;
    int m_port = 0;
};
