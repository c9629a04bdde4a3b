#include "common/ui/threedbutton.h"

#include <QKeyEvent>

namespace ui {

ThreeDButton::ThreeDButton(const QString& caption, QWidget* parent) : FittedButton(caption, parent)
{
    applyStyle();
}

// A new style sheet polishes the button anew, which costs more than its painting: the question
// window sets the colours of its answer buttons for every question, mostly to what they are.
void ThreeDButton::setTextColor(const QColor& color)
{
    if (color == m_textColor)
        return;
    m_textColor = color;
    applyStyle();
}

void ThreeDButton::setGround(const QColor& color)
{
    if (color == m_ground)
        return;
    m_ground = color;
    applyStyle();
}

void ThreeDButton::keyPressEvent(QKeyEvent* event)
{
    // Outside a dialog a push button takes only Space; a keyboard user expects Return as well.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void ThreeDButton::applyStyle()
{
    setStyleSheet(QStringLiteral("QPushButton { background: %2; color: %1; border: 3px outset #e8e8e8; }"
                                 "QPushButton:focus { border: 3px dotted black; }"
                                 "QPushButton:pressed { border: 3px inset #808080; }")
                      .arg(m_textColor.name(), m_ground.name()));
}

} // namespace ui
