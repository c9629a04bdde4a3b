#pragma once

#include <QStringView>

#include <optional>

namespace lesson {

// The runner's reading: the whole text, blanks around it aside, must be a decimal number with an
// optional sign, fraction and exponent ("12", "+3", "-1.5", ".5", "1e1"). Anything else is not a
// number.
std::optional<double> strictNumber(QStringView text);

// The editor's reading: the number at the start of the text, blanks before it skipped; 0 when the
// text does not begin with one. "12pt" reads 12.
double leadingNumber(QStringView text);

// Nearest whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
double roundHalfToEven(double value);

// The largest whole number not above the value (-1.5 -> -2).
double wholePart(double value);

} // namespace lesson
