#pragma once

#include "common/ui/fittedlabel.h"

#include <QFont>
#include <QPushButton>

namespace ui {

// A push button whose caption, when longer than the button has room for (as a translated one may
// be), is drawn at the largest smaller size at which it fits, as a FittedLabel's text is. The font
// stays as set.
class FittedButton : public QPushButton {
    Q_OBJECT
public:
    explicit FittedButton(const QString& caption, QWidget* parent = nullptr);

    // The font the caption is drawn in now.
    QFont shownFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    mutable FittedFont m_fit;
};

} // namespace ui
