#include "common/csvcell.h"

namespace common {
namespace {

const QChar kApostrophe = QLatin1Char('\'');

bool beginsAFormula(const QString& text)
{
    qsizetype at = 0;
    while (at < text.size() && text[at] == kApostrophe)
        ++at;
    return at < text.size() && QStringLiteral("=+-@").contains(text[at]);
}

} // namespace

QString cellForSpreadsheets(const QString& text)
{
    return beginsAFormula(text) ? kApostrophe + text : text;
}

QString takeApostrophe(const QString& cell)
{
    return cell.startsWith(kApostrophe) && beginsAFormula(cell) ? cell.mid(1) : cell;
}

} // namespace common
