#pragma once

#include "runner/core/progress.h"

#include <QWidget>

#include <vector>

namespace runner {

// A learner's percentages in a lesson, run after run from left to right, over the grades' bands;
// without runs to show it says what to choose. A screen reader hears every run's date and
// percentage.
class ProgressChart : public QWidget {
    Q_OBJECT
public:
    explicit ProgressChart(QWidget* parent = nullptr);

    // The runs to draw, or none and what to choose to see some.
    void setProgress(std::vector<ProgressPoint> points, const QString& emptyText);
    const std::vector<ProgressPoint>& points() const { return m_points; }
    // Where the run's point is drawn, in the widget's pixels.
    QPointF placeOf(size_t point) const;
    // The rectangle of 0% to 100% from the first run to the last.
    QRectF plotArea() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<ProgressPoint> m_points;
    QString m_emptyText;
};

} // namespace runner
