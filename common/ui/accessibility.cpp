#include "common/ui/accessibility.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QLabel>
#include <QWidget>

namespace ui {

namespace {

constexpr char kRoleProperty[] = "accessibleRole";

class RoleOverride final : public QAccessibleWidget {
public:
    RoleOverride(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return QAccessibleWidget::text(kind);
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget()))
            return QString(button->text()).remove(u'&');
        if (const auto* label = qobject_cast<const QLabel*>(widget()))
            return label->text();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State shown = QAccessibleWidget::state();
        shown.focusable = false;
        return shown;
    }

    // Nothing to press or focus: the widget only tells.
    QStringList actionNames() const override { return {}; }
};

QAccessibleInterface* overriddenRole(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    const QVariant role = object->property(kRoleProperty);
    if (!role.isValid())
        return nullptr;
    return new RoleOverride(static_cast<QWidget*>(object), QAccessible::Role(role.toInt()));
}

} // namespace

void exposeAs(QWidget& widget, QAccessible::Role role)
{
    static const bool installed = [] {
        QAccessible::installFactory(overriddenRole);
        return true;
    }();
    Q_UNUSED(installed);
    widget.setProperty(kRoleProperty, int(role));
}

void announce(QWidget& source, const QString& text)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(&source, text);
    QAccessible::updateAccessibility(&event);
#else
    // Before announcements, a screen reader speaks a notification when it is shown; its name
    // change reaches every listener as well.
    QWidget* window = source.window();
    auto* notice = window->findChild<QWidget*>(QStringLiteral("announcement"), Qt::FindDirectChildrenOnly);
    if (!notice) {
        notice = new QWidget(window);
        notice->setObjectName(QStringLiteral("announcement"));
        notice->setGeometry(0, 0, 0, 0);
        notice->setFocusPolicy(Qt::NoFocus);
        exposeAs(*notice, QAccessible::Notification);
    }
    notice->hide();
    notice->setAccessibleName(text);
    notice->show();
#endif
}

} // namespace ui
