#include "runner/ui/certificatepage.h"
#include "tests/runner/pdfpage.h"
#include "tests/support/rownames.h"

#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

using namespace runner;

namespace {

struct PageCase {
    const char* name;
    const char* learner;
    const char* title;
    int percent;
    const char* grade;
    QPageSize::PageSizeId paper;
    QSizeF points; // landscape
    bool practice = false;
};

void PrintTo(const PageCase& c, std::ostream* out)
{
    *out << c.name;
}

QString withoutSpaces(QString text)
{
    return text.remove(QLatin1Char(' '));
}

} // namespace

class CertificatePage : public ::testing::TestWithParam<PageCase> {
protected:
    Certificate certificate() const
    {
        const PageCase& c = GetParam();
        return {QString::fromUtf8(c.title),
                QString::fromUtf8(c.learner),
                QDate(2026, 12, 22),
                QStringLiteral("22 December 2026"),
                RunResults{10, c.percent, QString::fromLatin1(c.grade), QStringLiteral("00:01:05")},
                c.practice};
    }
};

// Everything the results window shows, on one landscape page of the paper asked for, in vector text
// with its fonts in the file, the program's picture above it, two lines to sign on below it.
TEST_P(CertificatePage, IsOneLandscapePageWithEveryTextWholeAndItsFontsEmbedded)
{
    const QByteArray pdf = certificatePdf(certificate(), QPageSize(GetParam().paper));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("certificate.pdf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pdf);
    file.close();

    EXPECT_EQ(pdf.count("/Type /Page\n"), 1);
    const QSizeF size = mediaBox(pdf);
    EXPECT_NEAR(size.width(), GetParam().points.width(), 1);
    EXPECT_NEAR(size.height(), GetParam().points.height(), 1);
    const qsizetype fonts = pdf.count("/Type /FontDescriptor");
    EXPECT_GT(fonts, 0);
    EXPECT_EQ(pdf.count("/FontFile2") + pdf.count("/FontFile3") + pdf.count("/FontFile "), fonts)
        << "every font is in the file";

    // Each text whole and in its place from top to bottom (letters spaced apart may come as words
    // of their own, hence the text without its spaces).
    const std::vector<PdfWord> words = pdfWords(path);
    ASSERT_FALSE(words.empty()) << "the text is text, not a picture of it";
    QString page;
    for (const PdfWord& word : words)
        page += word.text;
    const Certificate c = certificate();
    QStringList shown{QStringLiteral("CERTIFICATE"), c.learnerName, c.lessonTitle};
    if (c.practice)
        shown << QStringLiteral("PRACTICE OF %1 MISSED QUESTIONS").arg(c.results.questions);
    shown << QStringLiteral("YOU MADE %1%, YOUR GRADE IS:").arg(c.results.percent) << c.results.grade
          << QStringLiteral("22 December 2026") << QStringLiteral("00:01:05") << QStringLiteral("10");
    qsizetype from = 0;
    for (const QString& text : shown) {
        const qsizetype at = page.indexOf(withoutSpaces(text), from);
        EXPECT_GE(at, 0) << text.toStdString() << " whole, after what comes above it";
        from = std::max(from, at);
    }
    EXPECT_EQ(page.contains(QStringLiteral("PRACTICE")), c.practice) << "a practice is said to be one";
    // The signatures' captions stand in the bottom row's side columns, read with them.
    EXPECT_GT(page.indexOf(QStringLiteral("Parent")), page.indexOf(QStringLiteral("Teacher")));
    EXPECT_GT(page.indexOf(QStringLiteral("Teacher")),
              page.indexOf(c.results.grade, page.indexOf(QStringLiteral("GRADE"))));
    EXPECT_GE(pdf.count("/Subtype /Image"), 1) << "the program's picture";

    // Inside the border: the outermost ink on the page is the border's line.
    const PdfPage drawn = readPdf(path, 300);
    ASSERT_FALSE(drawn.image.isNull()) << "poppler could not draw the page";
    const double pixelsPerPoint = 300 / 72.0;
    const QRect ink =
        boundsOf(drawn.image, [](const QColor& colour) { return !near(colour, Qt::white, 60); });
    const QRectF border(QPointF(ink.topLeft()) / pixelsPerPoint, QSizeF(ink.size()) / pixelsPerPoint);
    const QRectF inside = border.adjusted(4, 4, -4, -4);
    const QStringList nameWords = c.learnerName.split(QLatin1Char(' '));
    double nameHeight = 0, otherHeight = 0;
    for (const PdfWord& word : words) {
        EXPECT_TRUE(inside.contains(word.box)) << word.text.toStdString() << " inside the border";
        double& tallest = nameWords.contains(word.text) ? nameHeight : otherHeight;
        tallest = std::max(tallest, word.box.height());

        // Every text against its ground, in colour and printed in grey.
        const QRect box(
            QPoint(int(word.box.left() * pixelsPerPoint), int(word.box.top() * pixelsPerPoint)),
            QPoint(int(word.box.right() * pixelsPerPoint), int(word.box.bottom() * pixelsPerPoint)));
        const TextColours colours = textColours(drawn.image, box);
        EXPECT_GE(contrast(colours.ink, colours.ground), 4.5)
            << word.text.toStdString() << " " << colours.ink.name().toStdString() << " on "
            << colours.ground.name().toStdString();
        EXPECT_GE(contrast(grey(colours.ink), grey(colours.ground)), 4.5)
            << word.text.toStdString() << " in grey";
    }
    EXPECT_GT(nameHeight, otherHeight) << "the name is the largest text on the page";

    // The picture drawn above the heading, in the colours it has, not a blank or grey square.
    double textTop = border.bottom();
    for (const PdfWord& word : words)
        textTop = std::min(textTop, word.box.top());
    const QRect abovePoints(int(border.left()), int(border.top()) + 8, int(border.width()),
                            int(textTop - border.top()) - 10);
    const QRect above(abovePoints.topLeft() * pixelsPerPoint, abovePoints.size() * pixelsPerPoint);
    const QRect picture = boundsOf(drawn.image.copy(above), [](const QColor& colour) {
        return colour.hsvSaturation() > 80 && colour.value() > 80;
    });
    EXPECT_GT(picture.width(), 20 * pixelsPerPoint) << "the picture is there above the heading";
    EXPECT_GT(picture.height(), 20 * pixelsPerPoint);
    EXPECT_TRUE(near(drawn.image.pixelColor(drawn.image.width() / 2, 4), Qt::white, 0)) << "a white page";
}

INSTANTIATE_TEST_SUITE_P(
    Certificate, CertificatePage,
    ::testing::Values(
        PageCase{"ShortNameNoneRightA4", "Ann", "Sums", 0, "F", QPageSize::A4, QSizeF(842, 595)},
        PageCase{"LongNameAllRightLetter", "Maximilian Alexander", "WWWWWWWWWWWWWWWWWWWW", 100, "A",
                 QPageSize::Letter, QSizeF(792, 612)},
        PageCase{"WidestNameA4", "WWWWWWWWWWWWWWWWWWWW", "Colours", 75, "C", QPageSize::A4, QSizeF(842, 595)},
        PageCase{"ShortNameLongTitleLetter", "Jo", "Multiplication Table", 100, "A", QPageSize::Letter,
                 QSizeF(792, 612)},
        PageCase{"PracticeA4", "Mia", "Colours", 75, "C", QPageSize::A4, QSizeF(842, 595), true}),
    support::RowName());

struct LocaleCase {
    const char* locale;
    QPageSize::PageSizeId paper;
};

void PrintTo(const LocaleCase& c, std::ostream* out)
{
    *out << c.locale;
}

class SavedPaper : public ::testing::TestWithParam<LocaleCase> {};

// Letter for US units alone: British imperial measures still take A4.
TEST_P(SavedPaper, IsLetterWhereTheLocaleMeasuresInUsUnits)
{
    EXPECT_EQ(paperFor(QLocale(QString::fromLatin1(GetParam().locale))).id(), GetParam().paper);
}

INSTANTIATE_TEST_SUITE_P(Certificate, SavedPaper,
                         ::testing::Values(LocaleCase{"en_US", QPageSize::Letter},
                                           LocaleCase{"es_US", QPageSize::Letter},
                                           LocaleCase{"en_GB", QPageSize::A4},
                                           LocaleCase{"de_DE", QPageSize::A4},
                                           LocaleCase{"C", QPageSize::A4}),
                         [](const auto& info) { return std::string(info.param.locale); });
