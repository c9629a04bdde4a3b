#include "common/terminaltext.h"

#include <QStringList>

#include <optional>

namespace common {
namespace {

QString hex(const char* prefix, uint code, int digits)
{
    return QLatin1String(prefix) + QStringLiteral("%1").arg(code, digits, 16, QLatin1Char('0'));
}

// How the code unit at i is shown, when it is not shown as it is.
std::optional<QString> escapeOf(const QString& text, qsizetype i)
{
    const char16_t code = text[i].unicode();
    if (code < 0x20 || (code >= 0x7F && code < 0xA0))
        return hex("\\x", code, 2);
    if (code >= 0xDC80 && code <= 0xDCFF)
        return hex("\\x", code - 0xDC00, 2);
    if (QChar::isHighSurrogate(code) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return std::nullopt;
    if (QChar::isLowSurrogate(code) && i > 0 && text[i - 1].isHighSurrogate())
        return std::nullopt;
    if (QChar::isSurrogate(code))
        return hex("\\u", code, 4);
    return std::nullopt;
}

} // namespace

QString terminalText(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (const auto escape = escapeOf(text, i)) {
            shown += *escape;
            continue;
        }
        shown += text[i];
        // A backslash is doubled only where it could be read as the start of an escape, so that a
        // sound file's name (LESSON\01.WAV) reads as it is written.
        const bool next = i + 1 < text.size();
        if (text[i] == QLatin1Char('\\') && next &&
            (text[i + 1] == QLatin1Char('\\') || text[i + 1] == QLatin1Char('x') ||
             text[i + 1] == QLatin1Char('u') || escapeOf(text, i + 1)))
            shown += QLatin1Char('\\');
    }
    return shown;
}

QString terminalLines(const QString& text)
{
    QStringList lines =
        QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = terminalText(line);
    return lines.join(QLatin1Char('\n'));
}

} // namespace common
