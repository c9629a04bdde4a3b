#pragma once

#include "common/ui/fittedlabel.h"

#include <QColor>

namespace ui {

// The bevelled panel of the programs: centred text, fitted to the panel, on a coloured ground.
class ThreeDPanel : public FittedLabel {
    Q_OBJECT
public:
    explicit ThreeDPanel(QWidget* parent = nullptr);
    void setColors(const QColor& text, const QColor& ground);
};

} // namespace ui
