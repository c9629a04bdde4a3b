#include "common/ui/windowframes.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace ui {

namespace {

QAccessibleInterface* frameForWindow(const QString& className, QObject* object)
{
    // Asked once a class of the object's ancestry; dialogs and main windows were answered earlier.
    if (className != QLatin1String("QWidget") || !object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    return widget->isWindow() ? new QAccessibleWidget(widget, QAccessible::Window) : nullptr;
}

} // namespace

void presentWindowsAsFrames()
{
    static const bool installed = [] {
        QAccessible::installFactory(&frameForWindow);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace ui
