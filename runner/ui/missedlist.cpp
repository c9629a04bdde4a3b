#include "runner/ui/missedlist.h"

#include "common/codepage.h"
#include "common/ui/fittedlabel.h"
#include "common/ui/largetext.h"
#include "runner/core/texts.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <utility>

namespace runner {
namespace {

constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;

// A lesson's line breaks have no place in a line of the list.
QString oneLine(const QString& text)
{
    return lesson::shownLineBreaks(text).replace(u'\n', u' ');
}

// Draws each line wrapped in the list's shown font, which the style's own item drawing would
// neither wrap nor fit.
class LineDelegate final : public QStyledItemDelegate {
public:
    explicit LineDelegate(MissedList& list) : QStyledItemDelegate(&list), m_list(list) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        const QRect line(0, 0, m_list.lineWidth(), QWIDGETSIZE_MAX);
        const QRect text = QFontMetrics(m_list.shownFont(), &m_list)
                               .boundingRect(m_list.textArea(line), kTextFlags, index.data().toString());
        // One pixel more at the bottom, where a descender's ink may reach past the line's height.
        return QSize(line.width(), text.height() + 1 + line.height() - m_list.textArea(line).height());
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool alternate = option.features & QStyleOptionViewItem::Alternate;
        painter->save();
        painter->fillRect(option.rect,
                          option.palette.brush(alternate ? QPalette::AlternateBase : QPalette::Base));
        painter->setFont(m_list.shownFont());
        painter->setPen(option.palette.color(QPalette::Text));
        // Scaled to a large screen the lines' glyphs are larger than the engine caches; drawn as
        // outlines every time, the list took longer to draw than the rest of the window.
        ui::drawFittedText(*painter, m_list.textArea(option.rect), kTextFlags, index.data().toString());
        // The line a keyboard user has reached is framed, as a focused button is.
        if (option.state & QStyle::State_HasFocus) {
            painter->setPen(QPen(option.palette.color(QPalette::Text), 1, Qt::DotLine));
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
        painter->restore();
    }

private:
    MissedList& m_list;
};

} // namespace

MissedList::MissedList(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new LineDelegate(*this));
    setSelectionMode(QAbstractItemView::NoSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlternatingRowColors(true);
    // Reached with Tab, so that a screen reader reads its lines one by one; the window takes every
    // key first and moves through the list for the navigation keys.
    setFocusPolicy(Qt::TabFocus);
    m_shown = font();
}

void MissedList::setMissed(const std::vector<MissedQuestion>& missed)
{
    clear();
    m_words.clear();
    const auto add = [this](const QString& line, const QString& spoken) {
        auto* item = new QListWidgetItem(line, this);
        item->setData(Qt::AccessibleTextRole, spoken);
        item->setFlags(Qt::ItemIsEnabled);
        m_words += line.split(u' ', Qt::SkipEmptyParts);
    };
    if (missed.empty())
        add(texts::nothingMissed(), texts::nothingMissed());
    for (const MissedQuestion& question : missed) {
        const QString shown = oneLine(question.question);
        const QString answer = oneLine(question.correctAnswer);
        const std::optional<QString> chosen =
            question.firstAnswer ? std::optional(oneLine(*question.firstAnswer)) : std::nullopt;
        add(texts::missedLine(shown, answer, chosen), texts::missedForScreenReader(shown, answer, chosen));
    }
    m_words.removeDuplicates();
    m_shown = fittedFont();
    layOut();
}

QRect MissedList::textArea(const QRect& line) const
{
    return textArea(line, m_shown);
}

QRect MissedList::textArea(const QRect& line, const QFont& font) const
{
    // Room round the text in proportion to its size, so that it never touches the box's edges,
    // whatever the window's scale.
    const int height = QFontMetrics(font, this).height();
    const int side = std::max(4, height / 3);
    const int top = std::max(2, height / 8);
    return line.adjusted(side, top, -side, -top);
}

int MissedList::lineWidth() const
{
    return contentsRect().width() - verticalScrollBar()->sizeHint().width();
}

double MissedList::overflow(const QFont& font) const
{
    const QFontMetricsF metrics(font, this);
    // One pixel kept free at the right, where a glyph's ink may reach past its advance.
    const double width = textArea(QRect(0, 0, lineWidth(), 1), font).width() - 1;
    double widest = 0;
    for (const QString& word : m_words)
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return ui::overflowOf(QSizeF(widest, 0), QSizeF(width, 1));
}

QFont MissedList::fittedFont() const
{
    return ui::largestFittingFont(font(), [this](const QFont& f) { return overflow(f); });
}

void MissedList::fit()
{
    const QFont fitted = fittedFont();
    if (fitted == m_shown && lineWidth() == m_laidOutWidth)
        return;
    m_shown = fitted;
    layOut();
}

void MissedList::layOut()
{
    m_laidOutWidth = lineWidth();
    // At once: the view's own delayed layout came after the window's next picture, which then showed
    // the lines at their old heights and drew the list a second time.
    doItemsLayout();
}

bool MissedList::scrollFor(int key)
{
    // With the focus the keys move from line to line, and the line reached is read.
    static constexpr std::pair<int, CursorAction> kMoves[] = {
        {Qt::Key_Up, MoveUp},         {Qt::Key_Down, MoveDown},
        {Qt::Key_PageUp, MovePageUp}, {Qt::Key_PageDown, MovePageDown},
        {Qt::Key_Home, MoveHome},     {Qt::Key_End, MoveEnd}};
    if (hasFocus()) {
        for (const auto& [moveKey, move] : kMoves) {
            if (key == moveKey) {
                setCurrentIndex(moveCursor(move, Qt::NoModifier));
                return true;
            }
        }
    }
    static constexpr std::pair<int, QAbstractSlider::SliderAction> kKeys[] = {
        {Qt::Key_Up, QAbstractSlider::SliderSingleStepSub},
        {Qt::Key_Down, QAbstractSlider::SliderSingleStepAdd},
        {Qt::Key_PageUp, QAbstractSlider::SliderPageStepSub},
        {Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd},
        {Qt::Key_Home, QAbstractSlider::SliderToMinimum},
        {Qt::Key_End, QAbstractSlider::SliderToMaximum}};
    for (const auto& [scrollKey, action] : kKeys) {
        if (key == scrollKey) {
            verticalScrollBar()->triggerAction(action);
            return true;
        }
    }
    return false;
}

void MissedList::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    fit();
}

void MissedList::changeEvent(QEvent* event)
{
    QListWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fit();
}

} // namespace runner
