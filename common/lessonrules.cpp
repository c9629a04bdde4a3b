/*
 * Reads a lesson's number slots strictly, so a text such as "12pt" gives nothing instead of 12.
 */
#include "common/lessonrules.h"

#include "common/numbers.h"

#include <limits>

namespace lesson {

std::optional<qint16> lessonFontSize(const QString& slot)
{
    const auto number = strictNumber(slot);
    if (!number)
        return std::nullopt;
    const double points = roundHalfToEven(*number);
    // The range is tested while the value is still a double, since converting one outside qint16
    // is undefined.
    if (points < std::numeric_limits<qint16>::min() || points > std::numeric_limits<qint16>::max())
        return std::nullopt;
    // Rounding comes first: 9.5 becomes 10 and is kept, 60.5 becomes 60 and is kept, 61 becomes
    // 20.
    if (points < 10 || points > 60)
        return qint16(20);
    return qint16(points);
}

std::optional<double> wholeNumber(const QString& slot)
{
    const auto number = strictNumber(slot);
    if (!number)
        return std::nullopt;
    return wholePart(*number);
}

} // namespace lesson
