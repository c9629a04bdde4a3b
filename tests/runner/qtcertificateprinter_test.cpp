#include "qtcertificateprinter.h"
#include "scriptedprompts.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

using namespace runner;

namespace {

Certificate certificateOf(const QString& name)
{
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(QColor(0, 128, 255));
    QPainter(&image).fillRect(100, 100, 200, 100, QColor(255, 255, 128));
    return {image, QStringLiteral("Colours"), name, QDate(2026, 12, 22)};
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One page, and on it one picture of the certificate's size.
void expectOnePageWithTheImage(const QByteArray& pdf)
{
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.contains("/Count 1")) << "one page";
    EXPECT_EQ(pdf.count("/Type /Page\n"), 1);
    EXPECT_TRUE(pdf.contains("/Subtype /Image"));
    EXPECT_TRUE(pdf.contains("/Width 600"));
    EXPECT_TRUE(pdf.contains("/Height 400"));
}

bool servicesRequired()
{
    return qEnvironmentVariable("QUIZ_REQUIRE_SERVICES") == QStringLiteral("1");
}

} // namespace

TEST(CertificatePrinter, PaintsTheImageOnOnePdfPage)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("page.pdf"));
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(path);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    ASSERT_TRUE(paintOnPage(pdf, certificateOf(QStringLiteral("Ann")).image));
    EXPECT_EQ(pdf.pageLayout().orientation(), QPageLayout::Landscape) << "a wide window goes on a wide page";
    expectOnePageWithTheImage(contentsOf(path));
}

TEST(CertificatePrinter, WithoutAPrinterSavesAPdfAndSaysWhere)
{
    QTemporaryDir folder;
    ScriptedPrompts prompts;
    PrintSettings settings;
    settings.printer = [] { return QPrinterInfo(); };
    settings.pdfFolder = folder.filePath(QStringLiteral("Documents")); // not there yet
    QtCertificatePrinter printer(prompts, settings);
    printer.print(certificateOf(QStringLiteral("Ann")));
    printer.print(certificateOf(QStringLiteral("Ann")));

    const QString first = QDir(settings.pdfFolder).filePath(QStringLiteral("Colours - Ann - 2026-12-22.pdf"));
    const QString second =
        QDir(settings.pdfFolder).filePath(QStringLiteral("Colours - Ann - 2026-12-22 (2).pdf"));
    expectOnePageWithTheImage(contentsOf(first));
    expectOnePageWithTheImage(contentsOf(second));
    ASSERT_EQ(prompts.asked.size(), 2u);
    EXPECT_TRUE(prompts.asked[0].text.contains(QStringLiteral("there is no printer")));
    EXPECT_TRUE(prompts.asked[0].text.endsWith(first)) << prompts.asked[0].text.toStdString();
    EXPECT_TRUE(prompts.asked[1].text.endsWith(second));
    EXPECT_EQ(prompts.asked[0].title, QStringLiteral("Colours"));
}

TEST(CertificatePrinter, APrinterThatNeverAnswersKeepsTheWindowWaitingOnlyBriefly)
{
    QTemporaryDir folder;
    ScriptedPrompts prompts;
    PrintSettings settings;
    settings.printer = [] {
        std::this_thread::sleep_for(std::chrono::seconds(30));
        return QPrinterInfo();
    };
    settings.pdfFolder = folder.path();
    settings.patience = std::chrono::milliseconds(300);
    QtCertificatePrinter printer(prompts, settings);
    QElapsedTimer timer;
    timer.start();
    printer.print(certificateOf(QStringLiteral("Ann")));
    EXPECT_LT(timer.elapsed(), 3000);
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_TRUE(prompts.asked[0].text.contains(QStringLiteral("did not answer")));
    expectOnePageWithTheImage(contentsOf(folder.filePath(QStringLiteral("Colours - Ann - 2026-12-22.pdf"))));
}

TEST(CertificatePrinter, WhereNothingCanBeWrittenItSaysSo)
{
    ScriptedPrompts prompts;
    PrintSettings settings;
    settings.printer = [] { return QPrinterInfo(); };
    settings.pdfFolder = QStringLiteral("/proc/no-such-folder");
    QtCertificatePrinter(prompts, settings).print(certificateOf(QStringLiteral("Ann")));
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_TRUE(prompts.asked[0].text.contains(QStringLiteral("could not be saved")));
    EXPECT_EQ(prompts.asked[0].icon, Icon::Warning);
}

// Through the print server: a queue that takes the job prints it without a word to the learner;
// one that refuses jobs gets the PDF file and the message.
struct QueueCase {
    const char* variable; // names the test queue
    bool prints;
};

class RealQueue : public ::testing::TestWithParam<QueueCase> {};

TEST_P(RealQueue, PrintsOrSavesThePdf)
{
    const QString queue = qEnvironmentVariable(GetParam().variable);
    const QPrinterInfo info = QPrinterInfo::printerInfo(queue);
    if (queue.isEmpty() || info.isNull()) {
        if (servicesRequired())
            FAIL() << "no test print queue " << GetParam().variable;
        GTEST_SKIP() << "no test print queue (" << GetParam().variable << ")";
    }
    QTemporaryDir folder;
    ScriptedPrompts prompts;
    PrintSettings settings;
    settings.printer = [queue] { return QPrinterInfo::printerInfo(queue); };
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
