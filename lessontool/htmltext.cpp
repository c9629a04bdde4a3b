#include "lessontool/htmltext.h"

#include <QRegularExpression>

namespace lessontool {
namespace {

QString decodedEntity(const QString& name)
{
    static const std::pair<const char*, const char16_t*> names[] = {
        {"amp", u"&"}, {"lt", u"<"}, {"gt", u">"}, {"quot", u"\""}, {"apos", u"'"}, {"nbsp", u"\u00A0"}};
    if (name.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        const uint code = name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive)
                              ? name.mid(2).toUInt(&ok, 16)
                              : name.mid(1).toUInt(&ok, 10);
        if (ok && code > 0 && code <= 0x10FFFF) {
            const char32_t c = code;
            return QString::fromUcs4(&c, 1);
        }
    }
    for (const auto& [entity, text] : names) {
        if (name == QLatin1String(entity))
            return QString::fromUtf16(text);
    }
    return QLatin1Char('&') + name + QLatin1Char(';');
}

} // namespace

QString plainText(const QString& html)
{
    static const QRegularExpression lineBreak(
        QStringLiteral("<br\\s*/?>|</div>\\s*<div[^>]*>|</p>\\s*<p[^>]*>"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression entity(QStringLiteral("&(#?[A-Za-z0-9]+);"));
    QString text = html;
    text.replace(lineBreak, QStringLiteral("\n"));
    text.remove(tag);
    QString decoded;
    qsizetype from = 0;
    for (auto it = entity.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        decoded += text.mid(from, match.capturedStart() - from) + decodedEntity(match.captured(1));
        from = match.capturedEnd();
    }
    return (decoded + text.mid(from)).trimmed();
}

} // namespace lessontool
