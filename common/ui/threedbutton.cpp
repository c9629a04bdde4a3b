#include "threedbutton.h"

ThreeDButton::ThreeDButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    applyStyle();
}

void ThreeDButton::setTextColor(const QColor& color)
{
    m_textColor = color;
    applyStyle();
}

void ThreeDButton::applyStyle()
{
    setStyleSheet(QStringLiteral("QPushButton { background: #c0c0c0; color: %1; border: 3px outset #e8e8e8; }"
                                 "QPushButton:pressed { border: 3px inset #808080; }"
                                 "QPushButton:focus { outline: 1px dotted black; }")
                      .arg(m_textColor.name()));
}
