#include "common/ui/scaledarea.h"

#include "common/ui/windowframes.h"

#include <QChildEvent>
#include <QFrame>
#include <QGroupBox>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Controls inside a group box or a plain frame are placed in twips too; the parts of composite
// widgets (a text box's scroll bars, say) are laid out by their widget and left alone.
bool holdsControls(const QWidget& widget)
{
    const QMetaObject* kind = widget.metaObject();
    return qobject_cast<const QGroupBox*>(&widget) || kind == &QWidget::staticMetaObject ||
           kind == &QFrame::staticMetaObject;
}

} // namespace

ScaledArea::ScaledArea(QWidget& host, QSize designSize)
    : QObject(&host), m_host(host), m_designSize(designSize)
{
    setObjectName(QStringLiteral("designArea"));
    presentWindowsAsFrames();
    m_host.installEventFilter(this);
    adoptAll();
    rescale();
}

ScaledArea* ScaledArea::of(const QWidget& widget)
{
    return widget.window()->findChild<ScaledArea*>(QStringLiteral("designArea"));
}

QRect ScaledArea::area() const
{
    return QRect(m_offset, m_designSize * m_scale);
}

QRect ScaledArea::designGeometry(const QWidget& control) const
{
    return m_controls.value(const_cast<QWidget*>(&control)).place;
}

QFont ScaledArea::designFont(const QWidget& control) const
{
    return m_controls.value(const_cast<QWidget*>(&control)).font;
}

bool ScaledArea::isControl(const QWidget& widget) const
{
    if (widget.isWindow())
        return false;
    const QWidget* parent = widget.parentWidget();
    return parent == &m_host ||
           (parent && m_controls.contains(const_cast<QWidget*>(parent)) && holdsControls(*parent));
}

void ScaledArea::adopt(QWidget& control)
{
    if (m_controls.contains(&control) || !isControl(control))
        return;
    Design& design = m_controls[&control];
    design.place = control.geometry();
    design.font = control.font();
    control.installEventFilter(this);
    connect(&control, &QObject::destroyed, this,
            [this](QObject* gone) { m_controls.remove(static_cast<QWidget*>(gone)); });
    showScaled(control, design);
    for (QObject* child : control.children())
        if (child->isWidgetType())
            adopt(*static_cast<QWidget*>(child));
}

void ScaledArea::adoptAll()
{
    for (QObject* child : m_host.children())
        if (child->isWidgetType())
            adopt(*static_cast<QWidget*>(child));
}

QRect ScaledArea::scaled(const QRect& place) const
{
    // Edges are scaled, not sizes, so that neighbouring controls still meet.
    const auto at = [this](int value) { return int(std::lround(value * m_scale)); };
    return QRect(QPoint(at(place.left()), at(place.top())),
                 QPoint(at(place.left() + place.width()) - 1, at(place.top() + place.height()) - 1));
}

void ScaledArea::showScaled(QWidget& control, Design& design)
{
    QRect shown = scaled(design.place);
    if (control.parentWidget() == &m_host)
        shown.translate(m_offset);
    QFont font = design.font;
    if (design.font.pointSizeF() > 0)
        font.setPointSizeF(design.font.pointSizeF() * m_scale);
    m_applying = true;
    control.setGeometry(shown);
    control.setFont(font);
    m_applying = false;
    design.shownPlace = control.geometry();
    design.shownFont = control.font();
}

void ScaledArea::rescale()
{
    const QSize room = m_host.size();
    if (room.isEmpty() || m_designSize.isEmpty())
        return;
    m_scale =
        std::min(room.width() / double(m_designSize.width()), room.height() / double(m_designSize.height()));
    const QSize shown = m_designSize * m_scale;
    m_offset = QPoint((room.width() - shown.width()) / 2, (room.height() - shown.height()) / 2);
    adoptAll();
    for (auto it = m_controls.begin(); it != m_controls.end(); ++it)
        showScaled(*it.key(), it.value());
}

bool ScaledArea::eventFilter(QObject* watched, QEvent* event)
{
    // A control added to the host or to a control that holds controls; adopt takes only those.
    if (event->type() == QEvent::ChildPolished) {
        adopt(*static_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()));
        return false;
    }
    if (watched == &m_host) {
        if (event->type() == QEvent::Resize)
            rescale();
        return false;
    }
    auto* control = static_cast<QWidget*>(watched);
    const auto found = m_controls.find(control);
    if (m_applying || found == m_controls.end())
        return false;
    Design& design = found.value();
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        if (control->geometry() == design.shownPlace)
            return false;
        design.place = control->geometry();
        showScaled(*control, design);
        return false;
    case QEvent::FontChange:
        if (control->font() == design.shownFont)
            return false;
        design.font = control->font();
        showScaled(*control, design);
        return false;
    default:
        return false;
    }
}

} // namespace ui
