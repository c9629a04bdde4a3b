#include "lessontool/csv.h"

#include <QStringDecoder>

namespace lessontool {
namespace {

const QChar kQuote = QLatin1Char('"');
const QChar kComma = QLatin1Char(',');

bool isLineEnd(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// Walks the text one character at a time and keeps the place of the next one.
class Cursor {
public:
    explicit Cursor(const QString& text) : m_text(text) {}

    bool atEnd() const { return m_at >= m_text.size(); }
    QChar peek() const { return atEnd() ? QChar() : m_text[m_at]; }
    const CsvPlace& place() const { return m_place; }

    // Takes one character and returns its first code unit; a CR LF pair is taken whole and comes
    // back as '\n', as any line end does. The character is appended to `into` when one is given.
    QChar take(QString* into = nullptr)
    {
        QChar c = m_text[m_at++];
        if (isLineEnd(c)) {
            if (c == QLatin1Char('\r') && peek() == QLatin1Char('\n'))
                ++m_at;
            c = QLatin1Char('\n');
            ++m_place.line;
            m_place.column = 1;
        } else {
            ++m_place.column;
        }
        if (into)
            into->append(c);
        if (c.isHighSurrogate() && !atEnd() && m_text[m_at].isLowSurrogate()) {
            if (into)
                into->append(m_text[m_at]);
            ++m_at;
        }
        return c;
    }

private:
    const QString& m_text;
    qsizetype m_at = 0;
    CsvPlace m_place;
};

// A quoted field, from its opening quote to just past its closing one.
std::optional<CsvError> readQuoted(Cursor& in, QString& text)
{
    const CsvPlace opened = in.place();
    in.take();
    for (;;) {
        if (in.atEnd())
            return CsvError{opened, QStringLiteral("the quoted field that starts here has no closing quote")};
        if (in.peek() != kQuote) {
            in.take(&text);
            continue;
        }
        in.take();
        if (in.peek() != kQuote)
            break;
        in.take(&text); // a doubled quote stands for one
    }
    if (!in.atEnd() && in.peek() != kComma && !isLineEnd(in.peek()))
        return CsvError{in.place(), QStringLiteral("a quoted field goes on after its closing quote")};
    return std::nullopt;
}

std::optional<CsvPlace> firstUndecodable(const QString& text)
{
    Cursor in(text);
    while (!in.atEnd()) {
        const CsvPlace place = in.place();
        if (in.take() == QChar(QChar::ReplacementCharacter))
            return place;
    }
    return std::nullopt;
}

bool needsQuotes(const QString& field)
{
    for (const QChar c : field) {
        if (c == kQuote || c == kComma || isLineEnd(c))
            return true;
    }
    // Some readers drop blanks at either end of a field that has no quotes.
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    return !field.isEmpty() && (blank(field.front()) || blank(field.back()));
}

} // namespace

common::Result<CsvTable, CsvError> readCsv(const QByteArray& utf8)
{
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decode(utf8);
    if (decode.hasError())
        return common::Failure{
            CsvError{firstUndecodable(text).value_or(CsvPlace{}),
                     QStringLiteral("this is not UTF-8 text; save the file as CSV in UTF-8")}};
    if (text.startsWith(QChar(QChar::ByteOrderMark)))
        text.remove(0, 1);

    Cursor in(text);
    CsvTable table;
    CsvRow row;
    bool quoted = false;
    const auto endRow = [&] {
        const bool blankLine = row.size() == 1 && !quoted && row.front().text.isEmpty();
        if (!row.empty() && !blankLine)
            table.push_back(std::move(row));
        row = {};
    };
    while (!in.atEnd()) {
        CsvField field{QString(), in.place()};
        quoted = in.peek() == kQuote;
        if (quoted) {
            if (auto error = readQuoted(in, field.text))
                return common::Failure{*error};
        } else {
            while (!in.atEnd() && in.peek() != kComma && !isLineEnd(in.peek()))
                in.take(&field.text);
        }
        row.push_back(std::move(field));
        if (in.atEnd())
            break;
        if (in.take() == kComma) {
            if (in.atEnd())
                row.push_back({QString(), in.place()}); // a comma at the very end starts one more field
            continue;
        }
        endRow();
    }
    endRow();
    return table;
}

QByteArray writeCsv(const std::vector<QStringList>& rows)
{
    QString out;
    for (const QStringList& row : rows) {
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (i > 0)
                out += kComma;
            QString field = row[i];
            if (!needsQuotes(field)) {
                out += field;
                continue;
            }
            field.replace(kQuote, QStringLiteral("\"\""));
            field.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            field.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
            out += kQuote + field + kQuote;
        }
        out += QLatin1String("\r\n");
    }
    return out.toUtf8();
}

} // namespace lessontool
