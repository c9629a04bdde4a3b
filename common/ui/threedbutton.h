#pragma once

#include <QColor>
#include <QPushButton>

// The bevelled command button of the programs: a caption with an '&' mnemonic, its own font
// and text colour, and a click.
class ThreeDButton : public QPushButton {
    Q_OBJECT
public:
    explicit ThreeDButton(const QString& caption, QWidget* parent = nullptr);
    void setTextColor(const QColor& color);
    QColor textColor() const { return m_textColor; }

private:
    void applyStyle();
    QColor m_textColor = Qt::black;
};
