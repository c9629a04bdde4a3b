#pragma once

#include "common/ui/fittedbutton.h"

#include <QColor>

namespace ui {

// The bevelled command button of the programs: a caption with an '&' mnemonic, its own font,
// text colour and ground, and a click. Space or Return presses it when it has the focus. A caption
// too long for the button is drawn smaller.
class ThreeDButton : public FittedButton {
    Q_OBJECT
public:
    explicit ThreeDButton(const QString& caption, QWidget* parent = nullptr);
    void setTextColor(const QColor& color);
    void setGround(const QColor& color);
    QColor textColor() const { return m_textColor; }
    QColor ground() const { return m_ground; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void applyStyle();
    QColor m_textColor = Qt::black;
    QColor m_ground = QColor(0xc0, 0xc0, 0xc0);
};

} // namespace ui
