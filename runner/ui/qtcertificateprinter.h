#pragma once

#include "certificateprinter.h"
#include "prompts.h"

#include <QPrinterInfo>

#include <chrono>
#include <functional>

class QPrinter;

namespace runner {

struct PrintSettings {
    // Which printer to use; the system's default printer, or a null one when there is none.
    std::function<QPrinterInfo()> printer = &QPrinterInfo::defaultPrinter;
    // Where a certificate goes as a PDF file when it cannot be printed.
    QString pdfFolder;
    // How long the window waits for a printer that does not answer.
    std::chrono::milliseconds patience{5000};
};

// Prints the certificate on the default printer, scaled to the page with its proportions kept.
// When there is no printer, or it is stopped, fails or does not answer in time, the certificate
// is saved as a PDF file in the documents folder and the learner is told where.
class QtCertificatePrinter final : public CertificatePrinter {
public:
    explicit QtCertificatePrinter(Prompts& prompts, PrintSettings settings = defaultSettings());
    void print(const Certificate& certificate) override;

    static PrintSettings defaultSettings();

private:
    Prompts& m_prompts;
    PrintSettings m_settings;
};

// Paints the image on one page of the printer, as large as fits, centred, proportions kept.
bool paintOnPage(QPrinter& printer, const QImage& image);

} // namespace runner
