#pragma once

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

// The PDF file's pages, counted in the file, and its first page as poppler draws it.
struct PdfPage {
    int pages = 0;
    QImage image;
};

inline PdfPage readPdf(const QString& path, int dotsPerInch = 30)
{
    PdfPage page;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return page;
    const QByteArray pdf = file.readAll();
    page.pages = int(pdf.count("/Type /Page\n"));
    QTemporaryDir out;
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-f"),
                       QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-png"),
                       path, out.filePath(QStringLiteral("page"))});
    const QStringList drawn = QDir(out.path()).entryList({QStringLiteral("page*.png")});
    if (!drawn.isEmpty())
        page.image = QImage(out.filePath(drawn.first())).convertToFormat(QImage::Format_RGB32);
    return page;
}

// The smallest rectangle holding every pixel that `matches` picks.
template <typename Match> QRect boundsOf(const QImage& image, Match matches)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (matches(image.pixelColor(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

inline bool near(const QColor& a, const QColor& b, int tolerance = 40)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <=
           tolerance;
}
