#pragma once

#include "common/ui/scaledarea.h"

#include <QCoreApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace support {

// The window at `size`: its design area as large as the window allows (at least 95% of the limiting
// dimension), and every control inside the window at its design place and size times the one scale.
inline void expectScaledLayout(QWidget& window, const ui::ScaledArea& area, QSize size)
{
    window.resize(size);
    QCoreApplication::processEvents();
    const QWidget& host = *static_cast<const QWidget*>(area.parent());
    const double s = area.scale();
    const QRect shown = area.area();
    EXPECT_GE(std::max(shown.width() / double(host.width()), shown.height() / double(host.height())), 0.95);
    EXPECT_TRUE(host.rect().contains(shown));
    int controls = 0;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        const QRect design = area.designGeometry(*control);
        if (design.isNull())
            continue;
        ++controls;
        const QString name = control->objectName();
        const QRect placed(control->mapTo(&window, QPoint()), control->size());
        EXPECT_TRUE(window.rect().contains(placed)) << name.toStdString();
        EXPECT_NEAR(control->width(), design.width() * s, 1.01) << name.toStdString();
        EXPECT_NEAR(control->height(), design.height() * s, 1.01) << name.toStdString();
        if (control->parentWidget() == &host) {
            EXPECT_NEAR(control->x(), shown.x() + design.x() * s, 1.01) << name.toStdString();
            EXPECT_NEAR(control->y(), shown.y() + design.y() * s, 1.01) << name.toStdString();
        }
        if (area.designFont(*control).pointSizeF() > 0) {
            EXPECT_DOUBLE_EQ(control->font().pointSizeF(), area.designFont(*control).pointSizeF() * s)
                << name.toStdString();
        }
    }
    EXPECT_GE(controls, 2);
}

// The window sizes of today's screens, down to a small laptop's.
inline const QSize kScreenSizes[] = {{640, 480}, {1024, 768}, {1920, 1080}, {3840, 2160}};

// Names a window size's test after it: "1024x768".
inline std::string screenSizeName(const ::testing::TestParamInfo<QSize>& info)
{
    return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
}

// A control's place in its window in plain pixels, written out by hand from the design's twips (15
// to a pixel) so that the conversion itself is checked, at a whole scale of the design size.
struct PlacedControl {
    const char* name;
    int scale;
    QRect place;
};

inline void PrintTo(const PlacedControl& c, std::ostream* out)
{
    *out << c.name << " x" << c.scale;
}

// Names a placed control's test after it: "Question_x2".
inline std::string placedControlName(const ::testing::TestParamInfo<PlacedControl>& info)
{
    return std::string(info.param.name) + "_x" + std::to_string(info.param.scale);
}

// The window resized to its design size times c.scale: the control named c.name is at c.place.
inline void expectPlaced(QWidget& window, QSize designSize, const PlacedControl& c)
{
    window.resize(designSize * c.scale);
    QCoreApplication::processEvents();
    ASSERT_EQ(ui::ScaledArea::of(window)->scale(), c.scale);
    auto* control = window.findChild<QWidget*>(QString::fromLatin1(c.name));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(QRect(control->mapTo(&window, QPoint()), control->size()), c.place);
}

} // namespace support

// A window size as a failure shows it: "1024x768".
inline void PrintTo(const QSize& size, std::ostream* out)
{
    *out << size.width() << "x" << size.height();
}
