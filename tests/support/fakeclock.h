#pragma once

#include "common/clock.h"

namespace support {

// A clock that stands where the test puts it.
class FakeClock final : public common::Clock {
public:
    QTime now{9, 0, 0};
    QDate date{2026, 12, 22};

    QTime timeOfDay() const override { return now; }
    QDate today() const override { return date; }
    QString shortDate(const QDate& d) const override { return d.toString(QStringLiteral("dd/MM/yyyy")); }
    QString dateInWords(const QDate& d) const override { return d.toString(QStringLiteral("d MMMM yyyy")); }
};

} // namespace support
