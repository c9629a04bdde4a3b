#pragma once

#include "runner/core/scantimer.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class QWidget;

namespace runner {

// Scanning, for a learner with one switch: the focus moves by itself from control to control of
// a window at the learner's pace, round and round, and Space or Return presses the one it is on.
// A control hidden or greyed is passed over; while a dialog is open the focus stays where it is.
class Scanner : public QObject {
    Q_OBJECT
public:
    Scanner(QWidget& window, std::vector<QWidget*> stops, int milliseconds, const ScanTimerFactory& timers);

private:
    void step();

    QWidget& m_window;
    std::vector<QPointer<QWidget>> m_stops;
    std::unique_ptr<ScanTimer> m_timer;
};

// The pace kept by a timer of Qt's.
std::unique_ptr<ScanTimer> qtScanTimer();

} // namespace runner
