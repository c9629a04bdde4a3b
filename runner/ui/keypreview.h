#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

namespace runner {

// Lets a window see every key before its controls do, and keeps the key from them, mnemonics and
// shortcuts included; only Tab, Shift+Tab, Space and Return still reach the focused control. A
// filter on the window alone would miss keys that a focused button takes first, so it watches the
// whole application and keeps what is meant for this window.
class KeyPreview : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const QKeyEvent&)>;
    KeyPreview(QWidget& window, Handler handler);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    QWidget& m_window;
    Handler m_handler;
};

} // namespace runner
