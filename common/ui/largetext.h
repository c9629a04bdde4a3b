#pragma once

#include <QRectF>
#include <QString>

class QPainter;

namespace ui {

// Draws text as QPainter::drawText(area, flags, text) does, with the painter's font, pen and clip,
// to the same pixels. Glyphs that the raster engine would fill as outlines every time (those
// larger than its glyph cache takes, 64 device pixels) are filled once, each into a picture of its
// own at its place within a pixel, and copied from then on; smaller text is drawn as it always is.
void drawFittedText(QPainter& painter, const QRectF& area, int flags, const QString& text);

} // namespace ui
