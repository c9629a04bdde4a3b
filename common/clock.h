#pragma once

#include <QDate>
#include <QString>
#include <QTime>

namespace common {

// The time of day and the calendar, as the programs see them.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QTime timeOfDay() const = 0;
    virtual QDate today() const = 0;
    // The date in the system's short date format.
    virtual QString shortDate(const QDate& date) const = 0;
    // The date with its month's name and no weekday ("4 January 2027"), as a certificate says it.
    virtual QString dateInWords(const QDate& date) const = 0;
};

} // namespace common
