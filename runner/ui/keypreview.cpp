#include "runner/ui/keypreview.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace runner {
namespace {

// Keys that move the focus or press the focused button: a keyboard or switch user needs them, and
// none of them has a meaning of its own in the windows.
bool belongsToTheFocus(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return false;
    }
}

} // namespace

KeyPreview::KeyPreview(QWidget& window, Handler handler)
    : QObject(&window), m_window(window), m_handler(std::move(handler))
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* receiver, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    // Message boxes and input boxes over the window are windows of their own and keep their keys.
    const auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget || widget->window() != &m_window || belongsToTheFocus(*static_cast<QKeyEvent*>(event)))
        return false;
    if (type == QEvent::ShortcutOverride) {
        // Taking the override keeps a mnemonic such as Alt+A from firing its button; the key
        // then arrives as a key press.
        event->accept();
        return true;
    }
    if (type == QEvent::KeyPress)
        m_handler(*static_cast<QKeyEvent*>(event));
    return true;
}

} // namespace runner
