#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>

namespace runner {

struct PrintJob {
    QByteArray pdf;
    QString queue; // empty for the print server's default
    QString name;
    std::chrono::steady_clock::time_point deadline;
};

// Nothing when the print server took the job, otherwise why it did not. Runs off the window thread,
// on a connection of its own that gives up at the deadline. It lives in the print module with
// libcups, loaded with the first certificate, so that a run that prints nothing never loads it.
std::optional<QString> sendToPrintServer(const PrintJob& job);

// The print module's entry point: sendToPrintServer.
using SendToPrintServer = std::optional<QString> (*)(const PrintJob& job);
constexpr const char* kPrintServerEntry = "quizrunner_send_to_print_server";

} // namespace runner
