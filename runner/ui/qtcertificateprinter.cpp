#include "qtcertificateprinter.h"

#include "certificatefilename.h"

#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QStandardPaths>

#include <cups/cups.h>

#include <future>
#include <thread>

namespace runner {
namespace {

// Qt hands a job to a queue that refuses jobs without a word, so the queue is asked first.
bool acceptsJobs(const QString& printerName)
{
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, printerName.toUtf8().constData(), nullptr);
    if (!dest)
        return true; // not a queue of the print server: Qt knows it by other means
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const bool accepts = !accepting || qstrcmp(accepting, "false") != 0;
    cupsFreeDests(1, dest);
    return accepts;
}

// Empty when the job went to the printer, otherwise why it did not.
QString printOnPrinter(const std::function<QPrinterInfo()>& findPrinter, const QImage& image,
                       const QString& jobName)
{
    const QPrinterInfo info = findPrinter();
    if (info.isNull())
        return QStringLiteral("there is no printer");
    if (info.state() == QPrinter::Error)
        return QStringLiteral("the printer %1 is stopped").arg(info.printerName());
    if (!acceptsJobs(info.printerName()))
        return QStringLiteral("the printer %1 does not accept jobs").arg(info.printerName());
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(jobName);
    if (!paintOnPage(printer, image) || printer.printerState() == QPrinter::Error)
        return QStringLiteral("the printer %1 did not take it").arg(info.printerName());
    return QString();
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
std::optional<QString> saveAsPdf(const QString& folderPath, const Certificate& certificate)
{
    QDir folder(folderPath);
    if (folderPath.isEmpty() || !folder.mkpath(QStringLiteral(".")))
        return std::nullopt;
    const QString path = freePath(
        folder, certificateFileName(certificate.lessonTitle, certificate.learnerName, certificate.date));
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(path);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setDocName(certificate.lessonTitle);
    if (!paintOnPage(pdf, certificate.image))
        return std::nullopt;
    return QDir::toNativeSeparators(path);
}

} // namespace

QtCertificatePrinter::QtCertificatePrinter(Prompts& prompts, PrintSettings settings)
    : m_prompts(prompts), m_settings(std::move(settings))
{
}

PrintSettings QtCertificatePrinter::defaultSettings()
{
    PrintSettings settings;
    settings.pdfFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return settings;
}

void QtCertificatePrinter::print(const Certificate& certificate)
{
    // The print system may hang (a server that takes the connection and never answers), so the job
    // runs on a thread of its own and the window waits only so long. A job that answers late may
    // still print; the learner has the PDF file either way.
    std::packaged_task<QString()> job(
        [findPrinter = m_settings.printer, image = certificate.image,
         jobName = certificate.lessonTitle + QStringLiteral(" - ") + certificate.learnerName] {
            return printOnPrinter(findPrinter, image, jobName);
        });
    std::future<QString> outcome = job.get_future();
    std::thread(std::move(job)).detach();

    QString problem = QStringLiteral("the printer did not answer");
    if (outcome.wait_for(m_settings.patience) == std::future_status::ready) {
        problem = outcome.get();
        if (problem.isEmpty())
            return;
    }

    const QString title = certificate.lessonTitle;
    if (const auto saved = saveAsPdf(m_settings.pdfFolder, certificate)) {
        m_prompts.message(QStringLiteral("The certificate could not be printed: %1.\n\nIt was saved as %2")
                              .arg(problem, *saved),
                          title, Buttons::Ok, Icon::Information);
    } else {
        m_prompts.message(QStringLiteral("The certificate could not be printed: %1.\n\nIt could not be saved "
                                         "in %2 either.")
                              .arg(problem, QDir::toNativeSeparators(m_settings.pdfFolder)),
                          title, Buttons::Ok, Icon::Warning);
    }
}

bool paintOnPage(QPrinter& printer, const QImage& image)
{
    if (image.isNull())
        return false;
    printer.setPageOrientation(image.width() > image.height() ? QPageLayout::Landscape
                                                              : QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRect page = painter.viewport();
    const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.setViewport(QRect(page.x() + (page.width() - size.width()) / 2,
                              page.y() + (page.height() - size.height()) / 2, size.width(), size.height()));
    painter.setWindow(image.rect());
    painter.drawImage(0, 0, image);
    return painter.end();
}

} // namespace runner
