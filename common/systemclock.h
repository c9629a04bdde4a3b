#pragma once

#include "common/clock.h"

#include <QLocale>

namespace common {

class SystemClock final : public Clock {
public:
    // Dates are written as `dates` has them: the desktop's formats, or those of the language the
    // texts are shown in.
    explicit SystemClock(const QLocale& dates = QLocale::system()) : m_dates(dates) {}
    QTime timeOfDay() const override;
    QDate today() const override;
    QString shortDate(const QDate& date) const override;
    QString dateInWords(const QDate& date) const override;

private:
    QLocale m_dates;
};

} // namespace common
