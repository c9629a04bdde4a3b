#pragma once

#include "common/clock.h"

class SystemClock final : public Clock {
public:
    QTime timeOfDay() const override;
    QDate today() const override;
    QString shortDate(const QDate& date) const override;
};
