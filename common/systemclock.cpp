#include "common/systemclock.h"

#include "common/translations.h"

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
    return m_dates.toString(date, QLocale::ShortFormat);
}

QString SystemClock::dateInWords(const QDate& date) const
{
    return common::dateInWords(date, m_dates);
}

} // namespace common
