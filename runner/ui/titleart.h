#pragma once

#include <QPixmap>
#include <QWidget>

namespace runner {

// The title picture, in the sixteen colours of the palette, drawn by code so that it stays sharp
// on every screen. Its large lettering takes milliseconds to draw at a full screen's size, where a
// scaled copy takes a fraction of one: the picture is drawn at the largest size asked for so far
// and scaled down from there for any smaller size, so that making the window smaller and larger
// again draws nothing anew.
class TitleArt {
public:
    // The picture at `size` in logical pixels, on a device of `ratio` device pixels to one.
    const QPixmap& at(QSize size, qreal ratio);

private:
    QPixmap m_largest;
    QPixmap m_shown;
};

// The welcome window's title picture. It is drawn when first painted, after the window is up, not
// while the window is being made.
class TitlePicture final : public QWidget {
    Q_OBJECT
public:
    explicit TitlePicture(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TitleArt m_art;
};

} // namespace runner
