#pragma once

#include <QFont>
#include <QHash>
#include <QObject>
#include <QRect>

class QWidget;

namespace ui {

// Shows a window's controls, placed in twips at the window's design size, scaled by one factor so
// that the design fills as much of the window as its proportions allow: centred, with the window's
// own background in the margins, fonts scaled alike. What the program sets on a control
// (setGeometry, setFont) is taken in design units and shown scaled at once, so a control added
// later scales with the rest without further work.
class ScaledArea : public QObject {
    Q_OBJECT
public:
    // `host` holds the controls; `designSize` is in logical pixels at 15 twips a pixel.
    ScaledArea(QWidget& host, QSize designSize);

    double scale() const { return m_scale; }
    // Where the design area stands in the host, in the host's pixels.
    QRect area() const;
    QRect designGeometry(const QWidget& control) const;
    QFont designFont(const QWidget& control) const;

    // The design area of the window that `widget` belongs to, if it has one.
    static ScaledArea* of(const QWidget& widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Design {
        QRect place;
        QFont font;
        QRect shownPlace;
        QFont shownFont;
    };

    bool isControl(const QWidget& widget) const;
    void adopt(QWidget& control);
    void adoptAll();
    void rescale();
    void showScaled(QWidget& control, Design& design);
    QRect scaled(const QRect& place) const;

    QWidget& m_host;
    QSize m_designSize;
    double m_scale = 1;
    QPoint m_offset;
    QHash<QWidget*, Design> m_controls;
    bool m_applying = false;
};

} // namespace ui
