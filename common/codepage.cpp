/*
 * Converts text to and from a one-byte code page, and line breaks between LF and CR LF. Encoding
 * looks characters up in a hash filled from kHighControls, and decoding indexes the same array, so
 * all 256 byte values survive a round trip.
 */
#include "common/codepage.h"

#include <QHash>

#include <array>

namespace lesson {
namespace {

// 0x80 to 0x9F; the rest of the code page agrees with Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

const QHash<char32_t, char>& encodeTable()
{
    static const QHash<char32_t, char> table = [] {
        QHash<char32_t, char> t;
        for (int i = 0; i < 256; ++i) {
            const char32_t code = (i >= 0x80 && i <= 0x9F) ? kHighControls[i - 0x80] : char32_t(i);
            t.insert(code, char(i));
        }
        return t;
    }();
    return table;
}

} // namespace

QByteArray toCodePage(const QString& text)
{
    const auto& table = encodeTable();
    QByteArray out;
    out.reserve(text.size());
    // toUcs4 joins surrogate pairs, so a character beyond 0xFFFF becomes one '?' rather than two.
    for (char32_t code : text.toUcs4())
        out.append(table.value(code, '?'));
    return out;
}

bool inCodePage(char32_t character)
{
    return encodeTable().contains(character);
}

QString fromCodePage(QByteArrayView bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char byte : bytes) {
        // Where char is signed, byte 0x80 would be negative and miss the range test below.
        const auto b = static_cast<unsigned char>(byte);
        out.append(QChar(b >= 0x80 && b <= 0x9F ? kHighControls[b - 0x80] : char16_t(b)));
    }
    return out;
}

QString storedLineBreaks(const QString& shown)
{
    QString stored = shown;
    // Going to LF first keeps an existing CR LF from becoming CR CR LF: "a\r\nb\nc" turns into
    // "a\nb\nc", then "a\r\nb\r\nc".
    stored.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    stored.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return stored;
}

QString shownLineBreaks(const QString& stored)
{
    QString shown = stored;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return shown;
}

} // namespace lesson
