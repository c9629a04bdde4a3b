#pragma once

#include "common/ui/fittedlabel.h"

namespace runner {

// A label that reports its own clicks and double-clicks, and passes no mouse event on to the
// window behind it, so that only a double-click on the bare window counts as one on the window.
class ClickableLabel : public ui::FittedLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr);

signals:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};

} // namespace runner
