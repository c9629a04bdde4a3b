/*
 * Turns raw mouse events into clicks: a left press arms a flag, and a left release inside the
 * label reports the click.
 */
#include "runner/ui/clickablelabel.h"

#include <QMouseEvent>

namespace runner {

ClickableLabel::ClickableLabel(QWidget* parent) : ui::FittedLabel(parent)
{
    setAttribute(Qt::WA_NoMousePropagation);
}

void ClickableLabel::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

// The second press of a double-click is not a click of its own.
void ClickableLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The flag stays as the first release left it, cleared, so the second release emits no
    // clicked().
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

} // namespace runner
