#pragma once

#include <QString>

namespace common {

// A text from a lesson, a learner or a file's name as a terminal shows it without obeying it: each
// control character (C0, DEL and C1, escape and line breaks among them) as \xHH, a byte of a name
// that is not UTF-8 (pathFromBytes's lone surrogate) as the \xHH of that byte, any other lone
// surrogate as \uHHHH; a backslash that comes before a backslash, an x, a u or an escape as \\;
// everything else, letters of any script among it, as it is. Read back, \\ is a backslash and
// \x or \u an escape; any other backslash is itself.
QString terminalText(const QString& text);
// A text of many lines (a CSV file) the same way, line by line: its line ends, LF or CR LF, stay
// line breaks.
QString terminalLines(const QString& text);

} // namespace common
