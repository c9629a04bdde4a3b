#include "runner/ui/qtcertificateprinter.h"

#include "common/module.h"
#include "runner/core/certificatefilename.h"
#include "runner/core/texts.h"
#include "runner/ui/certificatepage.h"
#include "runner/ui/printserver.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLocale>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

namespace runner {
namespace {

using Clock = std::chrono::steady_clock;

PrintOutcome sendThroughModule(const QStringList& modulePaths, const PrintJob& job)
{
    const auto send =
        reinterpret_cast<SendToPrintServer>(common::moduleEntry(modulePaths, kPrintServerEntry));
    return send ? send(job) : PrintOutcome{QString(), texts::noPrinter()};
}

QString freePath(const QDir& folder, const QString& fileName)
{
    QString path = folder.filePath(fileName);
    const QString stem = fileName.chopped(4); // without ".pdf"
    for (int copy = 2; QFileInfo::exists(path); ++copy)
        path = folder.filePath(QStringLiteral("%1 (%2).pdf").arg(stem).arg(copy));
    return path;
}

// The path of the PDF file written, or nothing.
std::optional<QString> saveAsPdf(const QString& folderPath, const Certificate& certificate,
                                 const QByteArray& pdf)
{
    QDir folder(folderPath);
    if (folderPath.isEmpty() || !folder.mkpath(QStringLiteral(".")))
        return std::nullopt;
    const QString path = freePath(
        folder, certificateFileName(certificate.lessonTitle, certificate.learnerName, certificate.date));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size() || !file.commit())
        return std::nullopt;
    return QDir::toNativeSeparators(path);
}

// Keeps the window repainting, and its timers running, until the job is done or the deadline has
// passed. The learner's input waits, so nothing starts a second certificate meanwhile.
void waitFor(const std::future<PrintOutcome>& job, Clock::time_point deadline)
{
    const auto over = [&] {
        return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready || Clock::now() >= deadline;
    };
    if (over())
        return;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (over())
            loop.quit();
    });
    poll.start(10);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    QApplication::restoreOverrideCursor();
}

} // namespace

QtCertificatePrinter::QtCertificatePrinter(common::Prompts& prompts, PrintSettings settings)
    : m_prompts(prompts), m_settings(std::move(settings))
{
}

QtCertificatePrinter::~QtCertificatePrinter() = default; // each future waits for its job

PrintSettings QtCertificatePrinter::defaultSettings()
{
    PrintSettings settings;
    settings.pdfFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return settings;
}

CertificatePlace QtCertificatePrinter::print(const Certificate& certificate)
{
    std::erase_if(m_jobs, [](const std::future<PrintOutcome>& job) {
        return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    const Clock::time_point deadline = Clock::now() + m_settings.patience;
    const auto onPaper = [certificate](const Paper& paper) {
        return certificatePdf(
            certificate,
            paper.widthMillimetres > 0
                ? QPageSize(QSizeF(paper.widthMillimetres, paper.heightMillimetres), QPageSize::Millimeter)
                : paperFor(QLocale::system()));
    };
    m_jobs.push_back(std::async(
        std::launch::async, &sendThroughModule, m_settings.modulePaths,
        PrintJob{onPaper, m_settings.printer,
                 certificate.lessonTitle + QStringLiteral(" - ") + certificate.learnerName, deadline}));
    std::future<PrintOutcome>& job = m_jobs.back();
    waitFor(job, deadline);

    QString problem = texts::printerSilent();
    if (job.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        const PrintOutcome outcome = job.get();
        m_jobs.pop_back();
        if (!outcome.problem)
            return {outcome.printer, QString()};
        problem = *outcome.problem;
    }

    const QString title = certificate.lessonTitle;
    if (const auto saved = saveAsPdf(m_settings.pdfFolder, certificate,
                                     certificatePdf(certificate, paperFor(QLocale::system())))) {
        m_prompts.savedFile(texts::certificateSaved(problem, *saved), title, *saved);
        return {QString(), *saved};
    }
    m_prompts.message(texts::certificateNotSaved(problem, QDir::toNativeSeparators(m_settings.pdfFolder)),
                      title, common::Buttons::Ok, common::Icon::Warning);
    return {};
}

} // namespace runner
