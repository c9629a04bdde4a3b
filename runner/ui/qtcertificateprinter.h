#pragma once

#include "common/module.h"
#include "common/prompts.h"
#include "runner/ui/certificateprinter.h"
#include "runner/ui/printserver.h"

#include <chrono>
#include <future>
#include <vector>

namespace runner {

struct PrintSettings {
    // The print queue to use; empty for the user's default destination.
    QString printer;
    // Where a certificate goes as a PDF file when it cannot be printed.
    QString pdfFolder;
    // How long the learner waits for a print server that does not answer.
    std::chrono::milliseconds patience{5000};
    // Where the print module (libcups) may be; without one there is no printer.
    QStringList modulePaths = common::modulePaths(QStringLiteral("quizrunner-print.so"));
};

// Prints the certificate on the user's default printer with the user's options for it, landscape on
// the printer's default paper. The print server is asked, and the page made, on a thread of its own
// while the window goes on repainting; when there is no printer, or it is stopped, refuses the job
// or does not answer in time, the certificate is saved as a PDF file on the locale's paper in the
// documents folder and the learner is told where.
class QtCertificatePrinter final : public CertificatePrinter {
public:
    explicit QtCertificatePrinter(common::Prompts& prompts, PrintSettings settings = defaultSettings());
    // Waits for a job still talking to the print server; it gives up at its own deadline.
    ~QtCertificatePrinter() override;
    CertificatePlace print(const Certificate& certificate) override;

    static PrintSettings defaultSettings();

private:
    common::Prompts& m_prompts;
    PrintSettings m_settings;
    std::vector<std::future<PrintOutcome>> m_jobs;
};

} // namespace runner
