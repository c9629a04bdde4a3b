#pragma once

#include <QAccessible>
#include <QString>

class QWidget;

namespace ui {

// Gives `widget` the accessible role `role` whatever its class, named by its text: a counter drawn
// as a button is read as text, a plain label that reports on the editor as its status bar. Call it
// before the widget is first shown.
void exposeAs(QWidget& widget, QAccessible::Role role);

// Says `text` to a screen reader without moving the focus: an announcement where Qt has them,
// otherwise a notification of the window that `source` belongs to, renamed and shown again.
void announce(QWidget& source, const QString& text);

} // namespace ui
