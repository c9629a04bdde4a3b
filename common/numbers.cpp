#include "common/numbers.h"

#include <QByteArray>

#include <charconv>
#include <cmath>

namespace lesson {
namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Length of the longest decimal number at the start of the text, or 0 when there is none.
qsizetype numberLength(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    qsizetype digits = 0;
    while (i < n && isDigit(text[i]))
        ++i, ++digits;
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && isDigit(text[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return 0;
    // An exponent counts only when digits follow it; "2e" is the number 2 and a letter.
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-')))
            ++j;
        if (j < n && isDigit(text[j])) {
            while (j < n && isDigit(text[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

// Independent of the locale: a lesson's "12.5" is twelve and a half on every desktop.
std::optional<double> toDouble(QStringView number)
{
    const QByteArray text = number.toLatin1();
    const char* begin = text.constData();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+')
        ++begin;
    double value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QStringView skipBlanks(QStringView text)
{
    while (!text.isEmpty() && text.front() == QLatin1Char(' '))
        text = text.mid(1);
    return text;
}

} // namespace

std::optional<double> strictNumber(QStringView text)
{
    text = skipBlanks(text);
    while (!text.isEmpty() && text.back() == QLatin1Char(' '))
        text.chop(1);
    const qsizetype length = numberLength(text);
    if (length == 0 || length != text.size())
        return std::nullopt;
    return toDouble(text);
}

double leadingNumber(QStringView text)
{
    text = skipBlanks(text);
    const qsizetype length = numberLength(text);
    if (length == 0)
        return 0;
    return toDouble(text.first(length)).value_or(0);
}

double roundHalfToEven(double value)
{
    return std::nearbyint(value);
}

double wholePart(double value)
{
    return std::floor(value);
}

} // namespace lesson
