#include "runner/ui/certificatepage.h"
#include "runner/ui/qtcertificateprinter.h"
#include "tests/runner/pdfpage.h"
#include "tests/runner/printservers.h"
#include "tests/support/rownames.h"
#include "tests/support/scriptedprompts.h"
#include "tests/support/services.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocale>
#include <QTemporaryDir>

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <ostream>

using namespace runner;

namespace {

Certificate certificateOf(const QString& name)
{
    return {QStringLiteral("Colours"), name, QDate(2026, 12, 22), QStringLiteral("22 December 2026"),
            RunResults{10, 70, QStringLiteral("C"), QStringLiteral("00:01:05")}};
}

QString savedPdf(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("Colours - Ann - 2026-12-22.pdf"));
}

} // namespace

struct FailureCase {
    const char* name;
    TestPrintServer::Kind server;
    const char* says;
};

void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << c.name;
}
class PrintFailure : public ::testing::TestWithParam<FailureCase> {};

// The learner gets the PDF file and one message that says why and where, and a print server that
// never answers keeps the window no longer than its patience.
TEST_P(PrintFailure, SavesAPdfAndSaysWhere)
{
    const TestPrintServer server(GetParam().server);
    QTemporaryDir folder;
    support::ScriptedPrompts prompts;
    PrintSettings settings;
    settings.modulePaths = {QStringLiteral(QUIZ_PRINT_MODULE)};
    settings.pdfFolder = folder.filePath(QStringLiteral("Documents")); // not there yet
    settings.patience = std::chrono::milliseconds(400);
    QtCertificatePrinter printer(prompts, settings);
    QElapsedTimer timer;
    timer.start();
    const CertificatePlace place = printer.print(certificateOf(QStringLiteral("Ann")));
    EXPECT_LT(timer.elapsed(), 5000) << "the print library's own timeouts are minutes";
    printer.print(certificateOf(QStringLiteral("Ann")));

    const QString first = savedPdf(settings.pdfFolder);
    const QString second =
        QDir(settings.pdfFolder).filePath(QStringLiteral("Colours - Ann - 2026-12-22 (2).pdf"));
    EXPECT_EQ(readPdf(first).pages, 1);
    QFile saved(first);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(mediaBox(saved.readAll()), paperFor(QLocale::system()).size(QPageSize::Point).transposed())
        << "landscape on the locale's paper";
    EXPECT_EQ(readPdf(second).pages, 1);
    ASSERT_EQ(prompts.asked.size(), 2u);
    EXPECT_TRUE(prompts.asked[0].text.contains(QString::fromLatin1(GetParam().says)))
        << prompts.asked[0].text.toStdString();
    EXPECT_TRUE(prompts.asked[0].text.endsWith(first)) << prompts.asked[0].text.toStdString();
    EXPECT_TRUE(prompts.asked[1].text.endsWith(second));
    EXPECT_EQ(prompts.asked[0].title, QStringLiteral("Colours"));
    EXPECT_EQ(prompts.asked[0].icon, common::Icon::Information);
    // The notice offers to open the file it names.
    EXPECT_EQ(prompts.asked[0].kind, support::ScriptedPrompts::Kind::SavedFile);
    EXPECT_EQ(prompts.asked[0].initial, first);
    EXPECT_EQ(place.file, first) << "the window is told where it is";
    EXPECT_TRUE(place.printer.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(CertificatePrinter, PrintFailure,
                         ::testing::Values(FailureCase{"NoPrintServer", TestPrintServer::Absent,
                                                       "there is no printer"},
                                           FailureCase{"SilentPrintServer", TestPrintServer::Silent,
                                                       "the printer did not answer"}),
                         support::RowName());

TEST(CertificatePrinter, WhereNothingCanBeWrittenItSaysSo)
{
    const TestPrintServer server(TestPrintServer::Absent);
    support::ScriptedPrompts prompts;
    PrintSettings settings;
    settings.modulePaths = {QStringLiteral(QUIZ_PRINT_MODULE)};
    settings.pdfFolder = QStringLiteral("/proc/no-such-folder");
    const CertificatePlace place =
        QtCertificatePrinter(prompts, settings).print(certificateOf(QStringLiteral("Ann")));
    EXPECT_TRUE(place.printer.isEmpty() && place.file.isEmpty()) << "it is nowhere";
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_TRUE(prompts.asked[0].text.contains(QStringLiteral("could not be saved")));
    EXPECT_EQ(prompts.asked[0].icon, common::Icon::Warning);
}

// libcups comes with a module loaded on the first print; without it there is no printer, and the
// certificate is not lost.
TEST(CertificatePrinter, WithoutThePrintModuleItSavesThePdf)
{
    QTemporaryDir folder;
    support::ScriptedPrompts prompts;
    PrintSettings settings;
    settings.modulePaths = {folder.filePath(QStringLiteral("none.so"))};
    settings.pdfFolder = folder.path();
    QtCertificatePrinter(prompts, settings).print(certificateOf(QStringLiteral("Ann")));
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_TRUE(prompts.asked[0].text.startsWith(
        QStringLiteral("The certificate could not be printed: there is no printer.")));
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("*.pdf")}).size(), 1);
}

// Through the print server: a queue that takes the job prints it without a word to the learner;
// one that refuses jobs gets the PDF file and the message.
struct QueueCase {
    const char* variable; // names the test queue
    bool prints;
};

void PrintTo(const QueueCase& c, std::ostream* out)
{
    *out << c.variable;
}

class RealQueue : public ::testing::TestWithParam<QueueCase> {};

TEST_P(RealQueue, PrintsOrSavesThePdf)
{
    const QString queue = qEnvironmentVariable(GetParam().variable);
    cups_dest_t* dest =
        queue.isEmpty() ? nullptr : cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.toUtf8().constData(), nullptr);
    if (!dest) {
        if (support::servicesRequired())
            FAIL() << "no test print queue " << GetParam().variable;
        GTEST_SKIP() << "no test print queue (" << GetParam().variable << ")";
    }
    cupsFreeDests(1, dest);
    QTemporaryDir folder;
    support::ScriptedPrompts prompts;
    PrintSettings settings;
    settings.modulePaths = {QStringLiteral(QUIZ_PRINT_MODULE)};
    settings.printer = queue;
    settings.pdfFolder = folder.path();
    QElapsedTimer timer;
    timer.start();
    const CertificatePlace place =
        QtCertificatePrinter(prompts, settings).print(certificateOf(QStringLiteral("Ann")));
    EXPECT_LT(timer.elapsed(), 30000);
    if (GetParam().prints) {
        EXPECT_EQ(place.printer, queue);
        EXPECT_TRUE(prompts.asked.empty()) << prompts.asked.front().text.toStdString();
        EXPECT_TRUE(QDir(folder.path()).isEmpty());
    } else {
        ASSERT_EQ(prompts.asked.size(), 1u);
        EXPECT_TRUE(prompts.asked.front().text.contains(QStringLiteral("does not accept jobs")));
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(CertificatePrinter, RealQueue,
                         ::testing::Values(QueueCase{"QUIZ_TEST_PRINTER", true},
                                           QueueCase{"QUIZ_TEST_REFUSING_PRINTER", false}));

// The job goes where the user sends their printing (lpoptions -d, over the server's default) with
// the options they chose for that printer (lpoptions -o), on the printer's own paper; the test print
// server's user has made the Letter queue their default and chose grey for it.
struct DestinationCase {
    const char* name;
    const char* queue; // the variable naming the queue asked for; none for the user's default
    const char* landsOn;
    const char* media;
    const char* colourMode;
    const char* printedFile; // where the queue puts the PDF file as sent, if it does
    QSizeF page;
};

void PrintTo(const DestinationCase& c, std::ostream* out)
{
    *out << c.name;
}

class Destination : public ::testing::TestWithParam<DestinationCase> {};

TEST_P(Destination, TakesTheUsersPrinterOptionsAndPaper)
{
    const DestinationCase& c = GetParam();
    const QString landsOn = qEnvironmentVariable(c.landsOn);
    if (landsOn.isEmpty()) {
        if (support::servicesRequired())
            FAIL() << "no test print queue " << c.landsOn;
        GTEST_SKIP() << "no test print queue (" << c.landsOn << ")";
    }
    QTemporaryDir folder;
    support::ScriptedPrompts prompts;
    PrintSettings settings;
    settings.modulePaths = {QStringLiteral(QUIZ_PRINT_MODULE)};
    settings.printer = c.queue ? qEnvironmentVariable(c.queue) : QString();
    settings.pdfFolder = folder.path();
    const QString learner = QString::fromLatin1(c.name);
    QtCertificatePrinter(prompts, settings).print(certificateOf(learner));
    ASSERT_TRUE(prompts.asked.empty()) << prompts.asked.front().text.toStdString();

    const std::optional<ServerJob> job = finishedJob(QStringLiteral("Colours - ") + learner);
    ASSERT_TRUE(job) << "no finished job on the test print server";
    EXPECT_EQ(job->queue, landsOn);
    EXPECT_EQ(job->media, QString::fromLatin1(c.media));
    EXPECT_EQ(job->colourMode, QString::fromLatin1(c.colourMode));
    if (c.printedFile) {
        const QString path = qEnvironmentVariable(c.printedFile);
        QFile printed(path);
        ASSERT_TRUE(printed.open(QIODevice::ReadOnly)) << c.printedFile;
        EXPECT_EQ(mediaBox(printed.readAll()), c.page) << "landscape on the printer's paper";
        QString text;
        for (const PdfWord& word : pdfWords(path))
            text += word.text;
        EXPECT_TRUE(text.contains(learner)) << "this certificate";
    }
}

INSTANTIATE_TEST_SUITE_P(
    CertificatePrinter, Destination,
    ::testing::Values(DestinationCase{"UsersDefaultLetterInGrey", nullptr, "QUIZ_TEST_LETTER_PRINTER",
                                      "na_letter_8.5x11in", "monochrome", "QUIZ_TEST_LETTER_PDF",
                                      QSizeF(792, 612)},
                      DestinationCase{"NamedQueueA4InItsColour", "QUIZ_TEST_PRINTER", "QUIZ_TEST_PRINTER",
                                      "iso_a4_210x297mm", "color", nullptr, QSizeF(842, 595)}),
    support::RowName());
