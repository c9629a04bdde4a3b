#include "common/ui/largetext.h"

#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include <cmath>
#include <vector>

namespace ui {
namespace {

// The raster engine draws glyphs up to this size from its cache and larger ones as outlines.
constexpr double kLargestCachedGlyph = 64;
// Pictures kept at most, in bytes; past it they are all drawn afresh, as they are needed.
constexpr qsizetype kCacheBudget = 12 * 1024 * 1024;

// One stretch of text as the painter lays it out: its baseline's start, its text and its font.
struct LaidOutItem {
    QPointF baseline;
    QString text;
    QFont font;
};

// A paint device that draws nothing and notes where the painter's text layout puts each item, at
// the resolution of the device the text is really drawn on.
class ItemRecorder final : public QPaintEngine {
public:
    ItemRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF& baseline, const QTextItem& item) override
    {
        items.push_back({baseline, item.text(), item.font()});
    }
    Type type() const override { return QPaintEngine::User; }

    std::vector<LaidOutItem> items;
};

class LayoutDevice final : public QPaintDevice {
public:
    LayoutDevice(const QPaintDevice& like) : m_dpiX(like.logicalDpiX()), m_dpiY(like.logicalDpiY()) {}
    QPaintEngine* paintEngine() const override { return &m_recorder; }
    std::vector<LaidOutItem>& items() { return m_recorder.items; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return m_dpiX;
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return m_dpiY;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        case PdmWidth:
        case PdmHeight:
            return 1 << 20;
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    int m_dpiX;
    int m_dpiY;
    mutable ItemRecorder m_recorder;
};

struct GlyphKey {
    QRawFont font;
    quint32 glyph;
    double ratio;   // device pixels to a logical pixel
    QPointF within; // the glyph's place within a device pixel, exactly: the outline is filled there
    QRgb ink;
    friend bool operator==(const GlyphKey&, const GlyphKey&) = default;
};

size_t qHash(const GlyphKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.font, key.glyph, key.ratio, key.within.x(), key.within.y(), key.ink);
}

// A glyph filled at its place within a pixel, and where its picture's corner lies from the
// glyph's origin, in whole device pixels.
struct GlyphPicture {
    QImage image;
    QPoint offset;
};

class GlyphPictures {
public:
    const GlyphPicture& of(const GlyphKey& key)
    {
        auto found = m_pictures.constFind(key);
        if (found != m_pictures.constEnd())
            return *found;
        GlyphPicture drawn = draw(key);
        m_bytes += drawn.image.sizeInBytes();
        if (m_bytes > kCacheBudget) {
            m_pictures.clear();
            m_bytes = drawn.image.sizeInBytes();
        }
        return *m_pictures.insert(key, std::move(drawn));
    }

private:
    static GlyphPicture draw(const GlyphKey& key)
    {
        // Filled as the raster engine fills a text item: the outline at the font's size, one
        // winding path in the pen's colour, under the device's scale. Only the whole pixels of the
        // place differ, which shifts the fill without changing it.
        QPainterPath outline = key.font.pathForGlyph(key.glyph);
        outline.setFillRule(Qt::WindingFill);
        const QTransform place =
            QTransform::fromTranslate(key.within.x(), key.within.y()).scale(key.ratio, key.ratio);
        const QRect box = place.map(outline).boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
        GlyphPicture picture{QImage(box.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied),
                             box.topLeft()};
        picture.image.fill(Qt::transparent);
        QPainter painter(&picture.image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(place * QTransform::fromTranslate(-box.left(), -box.top()));
        painter.fillPath(outline, QColor::fromRgba(key.ink));
        painter.end();
        picture.image.setDevicePixelRatio(key.ratio);
        return picture;
    }

    QHash<GlyphKey, GlyphPicture> m_pictures;
    qsizetype m_bytes = 0;
};

// Kept to the end of the process: its fonts would otherwise be let go after the application
// that made them, when the font engines are gone.
GlyphPictures& glyphPictures()
{
    static auto* pictures = new GlyphPictures;
    return *pictures;
}

// Whether the raster engine fills this font's glyphs as outlines under this scale.
bool drawnAsOutlines(const QRawFont& font, double ratio)
{
    return font.pixelSize() * ratio > kLargestCachedGlyph;
}

// A text as the painter lays it out: each run of glyphs with the place of its origin.
struct PlacedRun {
    QGlyphRun run;
    QPointF origin;
};

// The runs of a text whose glyphs are all filled as outlines; none when some are small enough for
// the engine's own cache, and the painter draws the text itself.
struct Layout {
    bool outlined = false;
    std::vector<PlacedRun> runs;
};

struct LayoutKey {
    QString text;
    QFont font;
    QRectF area;
    int flags;
    int dpiX;
    int dpiY;
    double ratio;
    friend bool operator==(const LayoutKey&, const LayoutKey&) = default;
};

size_t qHash(const LayoutKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.font, key.area.x(), key.area.y(), key.area.width(),
                      key.area.height(), key.flags, key.dpiX, key.dpiY, key.ratio);
}

Layout layOut(const QPaintDevice& device, const QFont& font, const QRectF& area, int flags,
              const QString& text)
{
    const double ratio = device.devicePixelRatio();
    LayoutDevice layoutDevice(device);
    {
        QPainter layout(&layoutDevice);
        layout.setFont(font);
        layout.drawText(area, flags, text);
    }
    Layout laidOut{true, {}};
    for (const LaidOutItem& item : layoutDevice.items()) {
        QTextLayout line(item.text, item.font, &layoutDevice);
        line.beginLayout();
        const QTextLine only = line.createLine();
        line.endLayout();
        if (!only.isValid())
            continue;
        for (const QGlyphRun& run : line.glyphRuns()) {
            // Text the raster engine draws from its own cache is drawn by it, as always.
            if (!drawnAsOutlines(run.rawFont(), ratio))
                return {};
            // The run's glyphs stand on the item's baseline, wherever this line put its own.
            const QList<QPointF> positions = run.positions();
            if (!positions.isEmpty())
                laidOut.runs.push_back({run, item.baseline - QPointF(0, positions.first().y())});
        }
    }
    return laidOut;
}

// The layouts of the texts drawn last: a label shows the same text at every repaint, and the
// question window lays out the next question before it is shown.
class Layouts {
public:
    const Layout& of(const QPaintDevice& device, const QFont& font, const QRectF& area, int flags,
                     const QString& text)
    {
        LayoutKey key{
            text, font, area, flags, device.logicalDpiX(), device.logicalDpiY(), device.devicePixelRatio()};
        auto found = m_layouts.constFind(key);
        if (found != m_layouts.constEnd())
            return *found;
        if (m_layouts.size() >= kLayoutsKept)
            m_layouts.clear();
        return *m_layouts.insert(std::move(key), layOut(device, font, area, flags, text));
    }

private:
    static constexpr qsizetype kLayoutsKept = 64;
    QHash<LayoutKey, Layout> m_layouts;
};

// Kept to the end of the process, as the glyph pictures are, for the fonts in the runs.
Layouts& layouts()
{
    static auto* kept = new Layouts;
    return *kept;
}

} // namespace

void drawFittedText(QPainter& painter, const QRectF& area, int flags, const QString& text)
{
    const QPaintDevice* device = painter.device();
    // Glyph pictures land on whole device pixels only as a window or an image draws: unturned,
    // unscaled beyond the device's own pixel ratio; and they blend as the outline would only when
    // drawn over what is there, in full.
    if (!device || !painter.worldTransform().isIdentity() || painter.pen().style() != Qt::SolidLine ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver || painter.opacity() != 1 ||
        !(painter.renderHints() & QPainter::TextAntialiasing) ||
        (painter.font().styleStrategy() & QFont::NoAntialias)) {
        painter.drawText(area, flags, text);
        return;
    }
    const Layout& layout = layouts().of(*device, painter.font(), area, flags, text);
    if (!layout.outlined) {
        painter.drawText(area, flags, text);
        return;
    }
    const double ratio = device->devicePixelRatio();
    const QRgb ink = painter.pen().color().rgba();
    // As drawText does, the text is cut at its area unless told otherwise.
    painter.save();
    if (!(flags & Qt::TextDontClip))
        painter.setClipRect(area, Qt::IntersectClip);
    for (const PlacedRun& placed : layout.runs) {
        const QRawFont font = placed.run.rawFont();
        const QList<quint32> glyphs = placed.run.glyphIndexes();
        const QList<QPointF> positions = placed.run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const QPointF at = (placed.origin + positions[i]) * ratio;
            const QPointF whole(std::floor(at.x()), std::floor(at.y()));
            const GlyphKey key{font, glyphs[i], ratio, at - whole, ink};
            const GlyphPicture& picture = glyphPictures().of(key);
            painter.drawImage((whole + QPointF(picture.offset)) / ratio, picture.image);
        }
    }
    painter.restore();
}

} // namespace ui
