#pragma once

#include <QFont>
#include <QLabel>

#include <functional>

namespace ui {

// Texts are never drawn smaller than this, however little room they have.
inline constexpr double kSmallestPoints = 6;

// How many times too large a text is in a font for the room it has (the larger of its width and
// height against the room's): 1 or less when it fits. It grows with the font's size.
using Overflow = std::function<double(const QFont&)>;

// The font as it is when the text fits in it, otherwise at the largest smaller size in half points
// at which it fits, and at kSmallestPoints when none does.
QFont largestFittingFont(const QFont& font, const Overflow& overflow);

// The overflow of a text that needs `needed` where it has `room`.
double overflowOf(QSizeF needed, QSizeF room);

// A text's font as fitted to a widget, and what it was fitted for: good while the widget's text,
// size and font stay as they were.
struct FittedFont {
    QString text;
    QSize size;
    QFont from;
    QFont fitted;
    bool holds(const QString& forText, QSize atSize, const QFont& fromFont) const
    {
        return text == forText && size == atSize && from == fromFont;
    }
};

// A label that draws its text at its font, or at the largest smaller size at which the whole text
// fits the area it draws in (inside the frame, the margin and the indent), so that a large lesson
// font or a long text is never cut off. The font stays as set: the fitting is redone whenever the
// text, the font or the size changes.
class FittedLabel : public QLabel {
    Q_OBJECT
public:
    explicit FittedLabel(QWidget* parent = nullptr);

    // The font the text is drawn in now.
    QFont shownFont() const;
    // Fits `text` at the present font and size and draws it once out of sight, so that the label
    // paints it at once when it is given that text: neither fitted nor its glyphs filled again.
    void prepare(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF textArea() const;
    int textFlags() const;
    double overflow(const QFont& font, const QString& text, const QRectF& area) const;
    bool holds(const FittedFont& fit, const QString& text) const;
    FittedFont fitted(const QString& text) const;
    void drawText(QPainter& painter, const QString& text, const QFont& font) const;

    mutable FittedFont m_shown;
    FittedFont m_prepared;
};

} // namespace ui
