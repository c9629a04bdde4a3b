#pragma once

#include <QImage>
#include <QRegion>

namespace support {

// Where two pictures of one widget differ: drawn with its text and without, the text's ink.
inline QRegion differingPixels(const QImage& with, const QImage& without)
{
    QRegion ink;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                ink += QRect(x, y, 1, 1);
    return ink;
}

} // namespace support
