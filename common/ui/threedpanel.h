#pragma once

#include <QColor>
#include <QLabel>

// The bevelled panel of the programs: centred text on a coloured ground, and a click for the
// panels that act as buttons.
class ThreeDPanel : public QLabel {
    Q_OBJECT
public:
    explicit ThreeDPanel(QWidget* parent = nullptr);
    void setColors(const QColor& text, const QColor& ground);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};
