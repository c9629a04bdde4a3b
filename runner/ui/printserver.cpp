#include "runner/ui/printserver.h"

#include "runner/core/texts.h"

#include <cups/cups.h>

#include <algorithm>

namespace runner {
namespace {

using Clock = std::chrono::steady_clock;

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

} // namespace

std::optional<QString> sendToPrintServer(const PrintJob& job)
{
    // libcups's timeout callback takes a pointer to something of ours that it may change.
    Clock::time_point deadline = job.deadline;
    const auto late = [&deadline] { return Clock::now() >= deadline; };
    const auto unanswered = [&late] { return late() ? texts::printerSilent() : texts::noPrinter(); };
    const int patience = int(std::max<long long>(
        1, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count()));
    http_t* http =
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, patience, nullptr);
    if (!http)
        return unanswered();
    httpSetTimeout(http, 0.1, &beforeDeadline, &deadline);

    std::optional<QString> problem;
    ipp_t* answer = cupsDoRequest(http, printerRequest(job.queue), "/");
    const QString printer = answer ? QString::fromUtf8(ippGetString(
                                         ippFindAttribute(answer, "printer-name", IPP_TAG_NAME), 0, nullptr))
                                   : QString();
    ipp_attribute_t* accepting = ippFindAttribute(answer, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    if (printer.isEmpty()) {
        problem = unanswered();
    } else if (ippGetInteger(ippFindAttribute(answer, "printer-state", IPP_TAG_ENUM), 0) ==
               IPP_PSTATE_STOPPED) {
        problem = texts::printerStopped(printer);
    } else if (accepting && !ippGetBoolean(accepting, 0)) {
        problem = texts::printerRefuses(printer);
    } else {
        const QByteArray name = printer.toUtf8();
        cups_option_t* options = nullptr;
        const int optionCount = cupsAddOption("print-color-mode", "color", 0, &options);
        const QByteArray title = job.name.toUtf8();
        const int jobId = cupsCreateJob(http, name.constData(), title.constData(), optionCount, options);
        const bool sent =
            jobId > 0 &&
            cupsStartDocument(http, name.constData(), jobId, title.constData(), CUPS_FORMAT_PDF, 1) ==
                HTTP_STATUS_CONTINUE &&
            cupsWriteRequestData(http, job.pdf.constData(), size_t(job.pdf.size())) == HTTP_STATUS_CONTINUE &&
            cupsFinishDocument(http, name.constData()) == IPP_STATUS_OK;
        cupsFreeOptions(optionCount, options);
        if (!sent)
            problem = late() ? texts::printerSilent() : texts::printerDidNotTakeIt(printer);
    }
    ippDelete(answer);
    httpClose(http);
    return problem;
}

} // namespace runner

extern "C" Q_DECL_EXPORT std::optional<QString> quizrunner_send_to_print_server(const runner::PrintJob& job)
{
    return runner::sendToPrintServer(job);
}
