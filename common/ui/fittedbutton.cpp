#include "common/ui/fittedbutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace ui {

FittedButton::FittedButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

QFont FittedButton::shownFont() const
{
    if (m_fit.holds(text(), size(), font()))
        return m_fit.fitted;
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const QFont fitted = text().isEmpty() ? font() : largestFittingFont(font(), [&](const QFont& candidate) {
        const QRect needed =
            QFontMetrics(candidate, this).boundingRect(area, Qt::AlignCenter | Qt::TextShowMnemonic, text());
        return overflowOf(needed.size(), area.size());
    });
    m_fit = {text(), size(), font(), fitted};
    return fitted;
}

void FittedButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QFont fitted = shownFont();
    painter.setFont(fitted);
    option.fontMetrics = QFontMetrics(fitted, this);
    painter.drawControl(QStyle::CE_PushButton, option);
}

} // namespace ui
