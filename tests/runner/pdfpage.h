#pragma once

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <map>
#include <vector>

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

// The page's size in points as its MediaBox gives it.
inline QSizeF mediaBox(const QByteArray& pdf)
{
    const QRegularExpressionMatch box =
        QRegularExpression(QStringLiteral(R"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\])"))
            .match(QString::fromLatin1(pdf));
    return box.hasMatch() ? QSizeF(box.captured(1).toDouble(), box.captured(2).toDouble()) : QSizeF();
}

// A word of the page's text as poppler reads it, and its box in points from the top left corner.
struct PdfWord {
    QString text;
    QRectF box;
};

inline std::vector<PdfWord> pdfWords(const QString& path)
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    text.waitForFinished();
    const QString html = QString::fromUtf8(text.readAllStandardOutput());
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<PdfWord> words;
    for (const QRegularExpressionMatch& m : word.globalMatch(html)) {
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        QString shown = m.captured(5);
        shown.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        words.push_back({shown, QRectF(topLeft, bottomRight)});
    }
    return words;
}

// Contrast as the accessibility guidelines measure it, from 1 to 21.
inline double relativeLuminance(const QColor& c)
{
    const auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

inline double contrast(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour as a printer in greyscale puts it on paper.
inline QColor grey(const QColor& c)
{
    const int level = qRound(0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue());
    return QColor(level, level, level);
}

// The ground and the ink of a piece of text: the commonest colour in the box, and the commonest of
// those far from it (the ink's solid middle, not the edges that smoothing blends into the ground).
struct TextColours {
    QColor ground;
    QColor ink;
};

inline TextColours textColours(const QImage& image, const QRect& box)
{
    std::map<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (image.rect().contains(x, y))
                ++counts[image.pixel(x, y)];
    const auto commonest = [&](auto keep) {
        QRgb best = 0;
        int most = -1;
        for (const auto& [rgb, count] : counts)
            if (keep(QColor(rgb)) && count > most)
                best = rgb, most = count;
        return QColor(best);
    };
    const QColor ground = commonest([](const QColor&) { return true; });
    return {ground, commonest([&](const QColor& c) { return !near(c, ground, 120); })};
}
