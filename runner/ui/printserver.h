#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace runner {

// A printer's paper as the print server names and measures it, upright; no name when the printer
// did not say.
struct Paper {
    QString name;
    double widthMillimetres = 0;
    double heightMillimetres = 0;
};

struct PrintJob {
    // Makes the document for the printer's paper; called on the job's thread once the printer has
    // said what it takes.
    std::function<QByteArray(const Paper& paper)> document;
    QString queue; // empty for the user's default destination
    QString name;
    std::chrono::steady_clock::time_point deadline;
};

// What became of a job: the destination that took it, or why none did.
struct PrintOutcome {
    QString printer;
    std::optional<QString> problem;
};

// The printer that took the job, or why the print server did not. The job goes to the user's
// default destination (what `lpoptions -d` chose, else the server's default) with the user's
// options for it, on the printer's default paper. Runs off the window thread, on a connection of
// its own that gives up at the deadline. It lives in the print module with libcups, loaded with the
// first certificate, so that a run that prints nothing never loads it.
PrintOutcome sendToPrintServer(const PrintJob& job);

// The print module's entry point: sendToPrintServer.
using SendToPrintServer = PrintOutcome (*)(const PrintJob& job);
constexpr const char* kPrintServerEntry = "quizrunner_send_to_print_server";

} // namespace runner
