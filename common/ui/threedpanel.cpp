/*
 * Gives a fitted label a raised frame and takes its two colours from the widget's palette.
 */
#include "common/ui/threedpanel.h"

namespace ui {

ThreeDPanel::ThreeDPanel(QWidget* parent) : FittedLabel(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAlignment(Qt::AlignCenter);
    // Without this, the ground given to setColors would not be painted.
    setAutoFillBackground(true);
}

void ThreeDPanel::setColors(const QColor& text, const QColor& ground)
{
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, text);
    colors.setColor(QPalette::Window, ground);
    setPalette(colors);
}

} // namespace ui
