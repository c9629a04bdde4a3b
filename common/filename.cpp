/*
 * Converts paths between Qt text and the bytes of system calls, giving each byte outside valid
 * UTF-8 a lone low surrogate of its own. Both directions work in runs: plain text gathers until an
 * escaped unit or byte turns up, goes through Qt's UTF-8 codec in one piece, and the odd one is
 * then handled by hand. sequenceLength decides what counts as valid, so Qt is not handed a byte it
 * would replace.
 */
#include "common/filename.h"

namespace lesson {
namespace {

// Byte 0xE9 becomes 0xDCE9. Bytes below 0x80 are valid by themselves, so only 0xDC80 to 0xDCFF
// occur as escapes.
constexpr char16_t kEscapeBase = 0xDC00;

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at `at` (1 to 4), or 0 when the byte there starts none:
// overlong forms, encoded surrogates and code points past U+10FFFF are not valid.
qsizetype sequenceLength(const QByteArray& bytes, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    unsigned char low = 0x80; // the range the second byte must be in
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    // The size test must come first, since byte(1) may lie past the end. The narrowed range turns
    // away E0 80 80 (overlong) and ED A0 80 (the surrogate U+D800).
    if (at + length > bytes.size() || byte(1) < low || byte(1) > high)
        return 0;
    for (qsizetype i = 2; i < length; ++i) {
        if (!isContinuation(byte(i)))
            return 0;
    }
    return length;
}

} // namespace

QByteArray pathBytes(const QString& path)
{
    QByteArray bytes;
    bytes.reserve(path.size());
    qsizetype plainFrom = 0; // the text since the last escaped byte, encoded in one piece
    const auto flushPlain = [&](qsizetype to) {
        bytes += QStringView(path).sliced(plainFrom, to - plainFrom).toUtf8();
    };
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t unit = path[i].unicode();
        // After a high surrogate the unit is half of a pair and must stay text: U+1F480 is D83D
        // DC80.
        const bool escapedByte = unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF &&
                                 (i == 0 || !path[i - 1].isHighSurrogate());
        if (!escapedByte)
            continue;
        flushPlain(i);
        bytes += char(unit - kEscapeBase);
        plainFrom = i + 1;
    }
    flushPlain(path.size());
    return bytes;
}

QString pathFromBytes(const QByteArray& bytes)
{
    QString path;
    path.reserve(bytes.size());
    qsizetype plainFrom = 0;
    const auto flushPlain = [&](qsizetype to) {
        path += QString::fromUtf8(bytes.constData() + plainFrom, to - plainFrom);
    };
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype length = sequenceLength(bytes, at);
        if (length > 0) {
            at += length;
            continue;
        }
        // In the bytes 61 E9 62, E9 asks for three bytes and finds two, so "a" is flushed, U+DCE9
        // is added and the next run starts at 62.
        flushPlain(at);
        path += QChar(char16_t(kEscapeBase + static_cast<unsigned char>(bytes[at])));
        plainFrom = ++at;
    }
    flushPlain(bytes.size());
    return path;
}

QString folderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // "x" gives "." and "/a/b" gives "/a"; for "/x" the part before the slash would be empty,
    // hence the case for the root.
    return slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : path.left(slash);
}

} // namespace lesson
