// How long the certificate's PDF takes to make, against a bare QPdfWriter page that draws the same
// texts in the same four faces at fixed sizes, without the layout, the fitting, the border and the
// picture. Run together, the two give the cost of the certificate's own work; it is to stay within
// 1.2 times the bare page.
#include "runner/ui/certificatepage.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

namespace {

runner::Certificate aCertificate()
{
    return {QStringLiteral("Spelling Bee"), QStringLiteral("Maximilian Alexander"), QDate(2026, 12, 22),
            QStringLiteral("22/12/2026"),
            runner::RunResults{20, 75, QStringLiteral("C"), QStringLiteral("00:04:12")}};
}

void CertificatePdf(benchmark::State& run)
{
    const runner::Certificate certificate = aCertificate();
    for (auto _ : run)
        benchmark::DoNotOptimize(runner::certificatePdf(certificate, QPageSize(QPageSize::A4)));
}
BENCHMARK(CertificatePdf)->Unit(benchmark::kMillisecond);

void BarePdfPage(benchmark::State& run)
{
    const runner::CertificateLayout layout = runner::certificateLayout(aCertificate(), QSizeF(842, 595));
    for (auto _ : run) {
        QByteArray pdf;
        QBuffer out(&pdf);
        out.open(QIODevice::WriteOnly);
        QPdfWriter writer(&out);
        writer.setResolution(600);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(), QPageLayout::Point));
        QPainter painter(&writer);
        int face = 0;
        for (const runner::PlacedLine& line : layout.lines) {
            QFont font(QStringLiteral("Liberation Serif"));
            font.setBold(face % 2 == 1);
            font.setItalic(face / 2 % 2 == 1);
            ++face;
            font.setPixelSize(int(line.box.height() * 600 / 72 * 0.8));
            painter.setFont(font);
            painter.drawText(QPointF(line.box.left(), line.box.bottom()) * 600 / 72, line.text);
        }
        painter.end();
        benchmark::DoNotOptimize(pdf);
    }
}
BENCHMARK(BarePdfPage)->Unit(benchmark::kMillisecond);

} // namespace
