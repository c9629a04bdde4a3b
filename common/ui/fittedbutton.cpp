#include "common/ui/fittedbutton.h"

#include "common/ui/fittedlabel.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace ui {

FittedButton::FittedButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

QFont FittedButton::shownFont() const
{
    if (m_fittedFor == text() && m_fittedAt == size() && m_fittedFrom == font())
        return m_fitted;
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    m_fitted = text().isEmpty() ? font() : largestFittingFont(font(), [&](const QFont& candidate) {
        const QRect needed =
            QFontMetrics(candidate, this).boundingRect(area, Qt::AlignCenter | Qt::TextShowMnemonic, text());
        return needed.width() <= area.width() && needed.height() <= area.height();
    });
    m_fittedFor = text();
    m_fittedAt = size();
    m_fittedFrom = font();
    return m_fitted;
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
