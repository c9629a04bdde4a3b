#pragma once

#include <QPixmap>
#include <QWidget>

namespace runner {

// The welcome window's title picture, in the sixteen colours of the palette, drawn by code at the
// size it is shown so that it stays sharp on every screen. It is drawn when first painted, after
// the window is up, not while the window is being made.
class TitlePicture final : public QWidget {
    Q_OBJECT
public:
    explicit TitlePicture(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_drawn; // at the size last shown
};

} // namespace runner
