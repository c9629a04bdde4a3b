#pragma once

#include <QFont>
#include <QString>

class QLabel;

namespace runner {

// Shows the text in the label at the wanted font, or at the largest smaller size at which the
// whole text fits the label, so that a large lesson font or a long text is never cut off.
void showFitted(QLabel& label, const QString& text, const QFont& wanted);

} // namespace runner
