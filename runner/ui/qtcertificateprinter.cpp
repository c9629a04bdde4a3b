#include "qtcertificateprinter.h"

#include "certificatefilename.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QEventLoop>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

#include <cups/cups.h>

namespace runner {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kResolution = 600;
constexpr double kPageMarginMillimetres = 20;

// libcups asks this whenever a read or write has waited its interval; 0 gives up.
int beforeDeadline(http_t*, void* deadline)
{
    return Clock::now() < *static_cast<const Clock::time_point*>(deadline) ? 1 : 0;
}

// One question to the print server about the queue, or about its default one: its name, whether
// it is stopped and whether it accepts jobs. (The lookups of libcups that list every queue also
// browse the network, which no deadline of ours would bound.)
ipp_t* printerRequest(const QString& queue)
{
    ipp_t* request = ippNewRequest(queue.isEmpty() ? IPP_OP_CUPS_GET_DEFAULT : IPP_OP_GET_PRINTER_ATTRIBUTES);
    if (!queue.isEmpty()) {
        char uri[HTTP_MAX_URI];
        httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                         queue.toUtf8().constData());
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    }
    static const char* const wanted[] = {"printer-name", "printer-state", "printer-is-accepting-jobs"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, wanted);
    return request;
}

// Empty when the print server took the job, otherwise why it did not. Runs off the window thread,
// on a connection of its own that gives up at the deadline.
QString sendToPrintServer(const QByteArray& pdf, const QString& queue, const QString& jobName,
                          Clock::time_point deadline)
{
    const auto late = [&deadline] { return Clock::now() >= deadline; };
    const auto unanswered = [&late] {
        return late() ? QStringLiteral("the printer did not answer") : QStringLiteral("there is no printer");
    };
    const int patience = int(std::max<long long>(
        1, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count()));
    http_t* http =
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, patience, nullptr);
    if (!http)
        return unanswered();
    httpSetTimeout(http, 0.1, &beforeDeadline, &deadline);

    QString problem;
    ipp_t* answer = cupsDoRequest(http, printerRequest(queue), "/");
    const QString printer = answer ? QString::fromUtf8(ippGetString(
                                         ippFindAttribute(answer, "printer-name", IPP_TAG_NAME), 0, nullptr))
                                   : QString();
    ipp_attribute_t* accepting = ippFindAttribute(answer, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    if (printer.isEmpty()) {
        problem = unanswered();
    } else if (ippGetInteger(ippFindAttribute(answer, "printer-state", IPP_TAG_ENUM), 0) ==
               IPP_PSTATE_STOPPED) {
        problem = QStringLiteral("the printer %1 is stopped").arg(printer);
    } else if (accepting && !ippGetBoolean(accepting, 0)) {
        problem = QStringLiteral("the printer %1 does not accept jobs").arg(printer);
    } else {
        const QByteArray name = printer.toUtf8();
        cups_option_t* options = nullptr;
        const int optionCount = cupsAddOption("print-color-mode", "color", 0, &options);
        const QByteArray title = jobName.toUtf8();
        const int job = cupsCreateJob(http, name.constData(), title.constData(), optionCount, options);
        const bool sent =
            job > 0 &&
            cupsStartDocument(http, name.constData(), job, title.constData(), CUPS_FORMAT_PDF, 1) ==
                HTTP_STATUS_CONTINUE &&
            cupsWriteRequestData(http, pdf.constData(), size_t(pdf.size())) == HTTP_STATUS_CONTINUE &&
            cupsFinishDocument(http, name.constData()) == IPP_STATUS_OK;
        cupsFreeOptions(optionCount, options);
        if (!sent)
            problem = late() ? QStringLiteral("the printer did not answer")
                             : QStringLiteral("the printer %1 did not take it").arg(printer);
    }
    ippDelete(answer);
    httpClose(http);
    return problem;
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
void waitFor(const std::future<QString>& job, Clock::time_point deadline)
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

QtCertificatePrinter::QtCertificatePrinter(Prompts& prompts, PrintSettings settings)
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

QByteArray certificatePdf(const Certificate& certificate)
{
    QByteArray pdf;
    QBuffer out(&pdf);
    out.open(QIODevice::WriteOnly);
    QPdfWriter writer(&out);
    writer.setResolution(kResolution);
    writer.setTitle(certificate.lessonTitle);
    const bool wide = certificate.size.width() > certificate.size.height();
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                     wide ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF() + kPageMarginMillimetres, QPageLayout::Millimeter));
    QPainter painter(&writer);
    const QRect page = painter.viewport();
    const QSize shown = certificate.size.scaled(page.size(), Qt::KeepAspectRatio);
    painter.setViewport(QRect(page.x() + (page.width() - shown.width()) / 2,
                              page.y() + (page.height() - shown.height()) / 2, shown.width(),
                              shown.height()));
    painter.setWindow(QRect(QPoint(), certificate.size));
    painter.setClipRect(QRect(QPoint(), certificate.size));
    // A picture plays itself scaled from the screen's resolution to the device's; the window and
    // viewport above already do that.
    painter.scale(certificate.page.logicalDpiX() / double(writer.logicalDpiX()),
                  certificate.page.logicalDpiY() / double(writer.logicalDpiY()));
    painter.drawPicture(0, 0, certificate.page);
    painter.end();
    return pdf;
}

void QtCertificatePrinter::print(const Certificate& certificate)
{
    std::erase_if(m_jobs, [](const std::future<QString>& job) {
        return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    const QByteArray pdf = certificatePdf(certificate);
    const Clock::time_point deadline = Clock::now() + m_settings.patience;
    m_jobs.push_back(std::async(std::launch::async, &sendToPrintServer, pdf, m_settings.printer,
                                certificate.lessonTitle + QStringLiteral(" - ") + certificate.learnerName,
                                deadline));
    std::future<QString>& job = m_jobs.back();
    waitFor(job, deadline);

    QString problem = QStringLiteral("the printer did not answer");
    if (job.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        problem = job.get();
        m_jobs.pop_back();
        if (problem.isEmpty())
            return;
    }

    const QString title = certificate.lessonTitle;
    if (const auto saved = saveAsPdf(m_settings.pdfFolder, certificate, pdf)) {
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

} // namespace runner
