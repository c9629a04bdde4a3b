#include "common/systemclock.h"

#include <QLocale>

namespace common {

QTime SystemClock::timeOfDay() const
{
    return QTime::currentTime();
}

QDate SystemClock::today() const
{
    return QDate::currentDate();
}

QString SystemClock::shortDate(const QDate& date) const
{
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

} // namespace common
