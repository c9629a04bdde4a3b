#include "common/ui/geometry.h"

#include <QHash>

namespace ui {

QFont namedFont(const QString& family, double points, Weight weight)
{
    static const QHash<QString, QString> installed = {
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")},
    };
    QFont font(installed.value(family, family));
    font.setPointSizeF(points);
    font.setBold(weight == Weight::Bold);
    return font;
}

} // namespace ui
