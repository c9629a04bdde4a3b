#pragma once

#include "runner/core/certificatelayout.h"

#include <QByteArray>
#include <QPageSize>

class QLocale;
class QPainter;

namespace runner {

// The paper a saved certificate takes where no printer has a say: Letter where the locale
// measures in US units, A4 everywhere else.
QPageSize paperFor(const QLocale& locale);

// The certificate as a one-page landscape PDF document on the paper given: a white page with a
// border, the heading, the learner's name largest of all, the lesson, the result, the grade and
// the program's picture, in vector text with its fonts embedded. Safe on any thread.
QByteArray certificatePdf(const Certificate& certificate, const QPageSize& paper);

// Draws the certificate on a painter whose device has `pixelsPerPoint` pixels to the point,
// measured from the page's top left corner.
void drawCertificate(QPainter& painter, const CertificateLayout& layout, double pixelsPerPoint);

} // namespace runner
