#include "runner/ui/qtcertificateprinter.h"
#include "tests/runner/pdfpage.h"
#include "tests/runner/printservers.h"
#include "tests/support/scriptedprompts.h"
#include "tests/support/services.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QTemporaryDir>

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <ostream>

using namespace runner;

namespace {

const QColor kGround(0, 128, 255);

// A blue page with a yellow box in the middle, 600 by 400.
Certificate certificateOf(const QString& name)
{
    QPicture page;
    QPainter painter(&page);
    painter.fillRect(0, 0, 600, 400, kGround);
    painter.fillRect(100, 100, 400, 200, QColor(255, 255, 128));
    painter.end();
    return {page, QSize(600, 400), QStringLiteral("Colours"), name, QDate(2026, 12, 22)};
}

QString savedPdf(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("Colours - Ann - 2026-12-22.pdf"));
}

} // namespace

// One landscape page; the certificate as large as the margins allow, centred, its proportions kept.
TEST(CertificatePrinter, DrawsTheCertificateAcrossOnePage)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("page.pdf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(certificatePdf(certificateOf(QStringLiteral("Ann"))));
    file.close();

    const PdfPage pdf = readPdf(path);
    EXPECT_EQ(pdf.pages, 1);
    ASSERT_FALSE(pdf.image.isNull()) << "poppler could not draw the page";
    const QImage& page = pdf.image;
    EXPECT_GT(page.width(), page.height()) << "a wide certificate goes on a wide page";
    const QRect drawn = boundsOf(page, [](const QColor& c) { return near(c, kGround); });
    const double margin = 20 / 25.4 * 30; // in pixels at 30 dots an inch
    EXPECT_NEAR(drawn.width() / double(drawn.height()), 1.5, 0.04);
    EXPECT_NEAR(drawn.height(), page.height() - 2 * margin, 2) << "fills the page between its margins";
    EXPECT_NEAR(drawn.center().x(), page.width() / 2.0, 2);
    EXPECT_NEAR(drawn.center().y(), page.height() / 2.0, 2);
    EXPECT_TRUE(near(page.pixelColor(drawn.center()), QColor(255, 255, 128))) << "in colour";
}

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
    printer.print(certificateOf(QStringLiteral("Ann")));
    EXPECT_LT(timer.elapsed(), 1500);
    printer.print(certificateOf(QStringLiteral("Ann")));

    const QString first = savedPdf(settings.pdfFolder);
    const QString second =
        QDir(settings.pdfFolder).filePath(QStringLiteral("Colours - Ann - 2026-12-22 (2).pdf"));
    EXPECT_EQ(readPdf(first).pages, 1);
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
}

INSTANTIATE_TEST_SUITE_P(CertificatePrinter, PrintFailure,
                         ::testing::Values(FailureCase{"NoPrintServer", TestPrintServer::Absent,
                                                       "there is no printer"},
                                           FailureCase{"SilentPrintServer", TestPrintServer::Silent,
                                                       "the printer did not answer"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CertificatePrinter, WhereNothingCanBeWrittenItSaysSo)
{
    const TestPrintServer server(TestPrintServer::Absent);
    support::ScriptedPrompts prompts;
    PrintSettings settings;
    settings.modulePaths = {QStringLiteral(QUIZ_PRINT_MODULE)};
    settings.pdfFolder = QStringLiteral("/proc/no-such-folder");
    QtCertificatePrinter(prompts, settings).print(certificateOf(QStringLiteral("Ann")));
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
    QtCertificatePrinter(prompts, settings).print(certificateOf(QStringLiteral("Ann")));
    EXPECT_LT(timer.elapsed(), 5000);
    if (GetParam().prints) {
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
