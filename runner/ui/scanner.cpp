#include "runner/ui/scanner.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace runner {
namespace {

class QtScanTimer final : public ScanTimer {
public:
    void start(int milliseconds, std::function<void()> tick) override
    {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, std::move(tick));
        m_timer.start(milliseconds);
    }

private:
    QTimer m_timer;
};

} // namespace

Scanner::Scanner(QWidget& window, std::vector<QWidget*> stops, int milliseconds,
                 const ScanTimerFactory& timers)
    : QObject(&window), m_window(window), m_stops(stops.begin(), stops.end()), m_timer(timers())
{
    m_timer->start(milliseconds, [this] { step(); });
}

void Scanner::step()
{
    // A box over the window has the learner's switch; the scan goes on where it was once it closes.
    const QWidget* modal = QApplication::activeModalWidget();
    if ((modal && modal != &m_window) || !m_window.isVisible())
        return;
    const auto at = std::find(m_stops.begin(), m_stops.end(), m_window.focusWidget());
    const size_t from = at == m_stops.end() ? m_stops.size() - 1 : size_t(at - m_stops.begin());
    for (size_t n = 1; n <= m_stops.size(); ++n) {
        QWidget* next = m_stops[(from + n) % m_stops.size()];
        if (next && next->isVisible() && next->isEnabled()) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

std::unique_ptr<ScanTimer> qtScanTimer()
{
    return std::make_unique<QtScanTimer>();
}

} // namespace runner
