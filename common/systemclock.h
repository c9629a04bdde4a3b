#pragma once

#include "common/clock.h"

namespace common {

class SystemClock final : public Clock {
public:
    QTime timeOfDay() const override;
    QDate today() const override;
    QString shortDate(const QDate& date) const override;
};

} // namespace common
