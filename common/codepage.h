#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace lesson {

// Lesson files hold Windows-1252 text, one byte a character. A character the code page lacks is
// stored as '?'. The five bytes the code page leaves undefined decode to the C1 controls of the
// same number, so that every byte survives a round trip.
QByteArray toCodePage(const QString& text);
QString fromCodePage(QByteArrayView bytes);
// Whether the code page holds the character, so that it is stored as itself and not as '?'.
bool inCodePage(char32_t character);

// Line breaks are stored as CR LF; windows show them as a plain line feed.
QString storedLineBreaks(const QString& shown);
QString shownLineBreaks(const QString& stored);

} // namespace lesson
