#pragma once

#include <QFont>
#include <QLabel>

#include <functional>

namespace ui {

// Texts are never drawn smaller than this, however little room they have.
inline constexpr double kSmallestPoints = 6;

// The font as it is when `fits` holds for it, otherwise at the largest smaller size in half points
// for which it holds, and at kSmallestPoints when none does.
QFont largestFittingFont(const QFont& font, const std::function<bool(const QFont&)>& fits);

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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF textArea() const;
    int textFlags() const;
    bool fits(const QFont& font) const;

    mutable QFont m_fitted;
    mutable QString m_fittedFor;
    mutable QSize m_fittedAt;
    mutable QFont m_fittedFrom;
};

} // namespace ui
