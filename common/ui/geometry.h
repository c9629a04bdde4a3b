#pragma once

#include <QFont>
#include <QRect>
#include <QString>

namespace ui {

// Places and sizes are kept in twips, 15 to a logical pixel; Qt scales logical pixels for
// high-dpi screens.
constexpr int twips(int value)
{
    return (value + 7) / 15;
}
inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

enum class Weight { Normal, Bold };

// The fonts the windows name, mapped onto installed families with the same metrics.
QFont namedFont(const QString& family, double points, Weight weight = Weight::Normal);

} // namespace ui
