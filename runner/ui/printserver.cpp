#include "runner/ui/printserver.h"

#include "runner/core/texts.h"

#include <cups/cups.h>

#include <algorithm>
#include <memory>

namespace runner {
namespace {

using Clock = std::chrono::steady_clock;

// libcups asks this whenever a read or write has waited its interval; 0 gives up.
int beforeDeadline(http_t*, void* deadline)
{
    return Clock::now() < *static_cast<const Clock::time_point*>(deadline) ? 1 : 0;
}

struct FreeDest {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct FreeInfo {
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};
using Dest = std::unique_ptr<cups_dest_t, FreeDest>;
using DestInfo = std::unique_ptr<cups_dinfo_t, FreeInfo>;

// Whether the print server has a queue of that name: one question, on the connection given.
bool serverKnows(http_t* http, const QString& queue)
{
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                     queue.toUtf8().constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-name");
    ipp_t* answer = cupsDoRequest(http, request, "/");
    const bool known = ippFindAttribute(answer, "printer-name", IPP_TAG_NAME) != nullptr;
    ippDelete(answer);
    return known;
}

// The destination with the user's options for it (lpoptions), asked on the connection given. A name
// the server does not know sends libcups browsing the network, which no deadline of ours would
// bound, so a named queue is looked up first.
Dest destinationFor(http_t* http, const QString& queue)
{
    if (queue.isEmpty())
        return Dest(cupsGetNamedDest(http, nullptr, nullptr));
    if (!serverKnows(http, queue))
        return nullptr;
    return Dest(cupsGetNamedDest(http, queue.toUtf8().constData(), nullptr));
}

// The user's paper for the destination (lpoptions -o media), else the printer's default. libcups's
// own default, asked without either, would take Letter on any printer that has it.
Paper defaultPaper(http_t* http, cups_dest_t* dest, cups_dinfo_t* info)
{
    const char* media = cupsGetOption("media", dest->num_options, dest->options);
    if (!media)
        media = ippGetString(cupsFindDestDefault(http, dest, info, "media"), 0, nullptr);
    cups_size_t size{};
    const bool found = media
                           ? cupsGetDestMediaByName(http, dest, info, media, CUPS_MEDIA_FLAGS_DEFAULT, &size)
                           : cupsGetDestMediaDefault(http, dest, info, CUPS_MEDIA_FLAGS_DEFAULT, &size);
    if (!found)
        return {};
    return {QString::fromUtf8(size.media), size.width / 100.0, size.length / 100.0};
}

// The destination's options, the user's among them, that the printer takes for a job.
int jobOptions(http_t* http, cups_dest_t* dest, cups_dinfo_t* info, cups_option_t** options)
{
    int count = 0;
    for (int i = 0; i < dest->num_options; ++i) {
        const cups_option_t& option = dest->options[i];
        if (cupsCheckDestSupported(http, dest, info, option.name, nullptr))
            count = cupsAddOption(option.name, option.value, count, options);
    }
    return count;
}

} // namespace

PrintOutcome sendToPrintServer(const PrintJob& job)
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
        return {QString(), unanswered()};
    httpSetTimeout(http, 0.1, &beforeDeadline, &deadline);
    QString printer;
    const auto problemWith = [&]() -> std::optional<QString> {
        const Dest dest = destinationFor(http, job.queue);
        if (!dest)
            return unanswered();
        printer = QString::fromUtf8(dest->name);
        if (qstrcmp(cupsGetOption("printer-state", dest->num_options, dest->options), "5") == 0)
            return texts::printerStopped(printer);
        if (qstrcmp(cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options), "false") ==
            0)
            return texts::printerRefuses(printer);
        const DestInfo info(cupsCopyDestInfo(http, dest.get()));
        if (!info)
            return late() ? texts::printerSilent() : texts::printerDidNotTakeIt(printer);

        const Paper paper = defaultPaper(http, dest.get(), info.get());
        const QByteArray pdf = job.document(paper);
        cups_option_t* options = nullptr;
        int optionCount = jobOptions(http, dest.get(), info.get(), &options);
        // The paper the page was made for, said in so many words.
        if (!paper.name.isEmpty())
            optionCount = cupsAddOption("media", paper.name.toUtf8().constData(), optionCount, &options);
        const QByteArray title = job.name.toUtf8();
        int jobId = 0;
        const bool sent =
            cupsCreateDestJob(http, dest.get(), info.get(), &jobId, title.constData(), optionCount,
                              options) <= IPP_STATUS_OK_IGNORED_OR_SUBSTITUTED &&
            cupsStartDestDocument(http, dest.get(), info.get(), jobId, title.constData(), CUPS_FORMAT_PDF, 0,
                                  nullptr, 1) == HTTP_STATUS_CONTINUE &&
            cupsWriteRequestData(http, pdf.constData(), size_t(pdf.size())) == HTTP_STATUS_CONTINUE &&
            cupsFinishDestDocument(http, dest.get(), info.get()) <= IPP_STATUS_OK_IGNORED_OR_SUBSTITUTED;
        cupsFreeOptions(optionCount, options);
        if (!sent)
            return late() ? texts::printerSilent() : texts::printerDidNotTakeIt(printer);
        return std::nullopt;
    };
    const std::optional<QString> problem = problemWith();
    httpClose(http);
    return {printer, problem};
}

} // namespace runner

extern "C" Q_DECL_EXPORT runner::PrintOutcome quizrunner_send_to_print_server(const runner::PrintJob& job)
{
    return runner::sendToPrintServer(job);
}
