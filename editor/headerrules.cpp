#include "editor/headerrules.h"

#include "common/codepage.h"
#include "common/numbers.h"

using namespace lesson;

namespace editor {

QString applyHeaderRules(LessonRecord& header)
{
    // Compared as stored, padding included, so " 5" and "05" sort before "1" as well as blank and "0".
    if (fromCodePage(header.raw(TotalQuestions)).compare(QLatin1String("1")) < 0)
        header.setText(TotalQuestions, QStringLiteral("1"));

    const double leading = leadingNumber(header.text(FontSize));
    if (!(leading > 1))
        return QStringLiteral("12");
    const double points = wholePart(leading);
    if (points > 40) {
        header.setText(FontSize, QStringLiteral("45"));
        return QStringLiteral("40");
    }
    return QString::number(static_cast<long long>(points));
}

} // namespace editor
