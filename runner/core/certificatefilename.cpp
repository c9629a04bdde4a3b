#include "runner/core/certificatefilename.h"

#include "runner/core/texts.h"

#include <QStringList>

namespace runner {
namespace {

// Letters and digits of any script stay; every run of other characters becomes one blank.
QString safePart(const QString& text, qsizetype longest)
{
    QString safe;
    for (const QChar c : text) {
        if (c.isLetterOrNumber())
            safe += c;
        else if (!safe.isEmpty() && !safe.endsWith(QLatin1Char(' ')))
            safe += QLatin1Char(' ');
    }
    return safe.left(longest).trimmed();
}

} // namespace

QString certificateFileName(const QString& lessonTitle, const QString& learnerName, const QDate& date)
{
    QStringList parts;
    for (const QString& part : {safePart(lessonTitle, 40), safePart(learnerName, 40)}) {
        if (!part.isEmpty())
            parts << part;
    }
    if (parts.isEmpty())
        parts << texts::certificateFileStem();
    parts << date.toString(Qt::ISODate);
    return parts.join(QStringLiteral(" - ")) + QStringLiteral(".pdf");
}

} // namespace runner
