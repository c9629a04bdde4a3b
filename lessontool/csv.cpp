#include "lessontool/csv.h"

#include "common/codepage.h"
#include "lessontool/texts.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

namespace lessontool {
namespace {

const QChar kQuote = QLatin1Char('"');
const QChar kComma = QLatin1Char(',');
const QChar kSemicolon = QLatin1Char(';');
const QChar kTab = QLatin1Char('\t');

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
std::optional<CsvError> readQuoted(Cursor& in, QString& text, QChar separator)
{
    const CsvPlace opened = in.place();
    in.take();
    for (;;) {
        if (in.atEnd())
            return CsvError{opened, texts::noClosingQuote()};
        if (in.peek() != kQuote) {
            in.take(&text);
            continue;
        }
        in.take();
        if (in.peek() != kQuote)
            break;
        in.take(&text); // a doubled quote stands for one
    }
    if (!in.atEnd() && in.peek() != separator && !isLineEnd(in.peek()))
        return CsvError{in.place(), texts::goesOnAfterQuote(separatorName(separator))};
    return std::nullopt;
}

bool needsQuotes(const QString& field)
{
    for (const QChar c : field) {
        if (c == kQuote || c == kComma || c == kSemicolon || c == kTab || isLineEnd(c))
            return true;
    }
    // Some readers drop blanks at either end of a field that has no quotes.
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    return !field.isEmpty() && (blank(field.front()) || blank(field.back()));
}

const QRegularExpression& settingLine()
{
    static const QRegularExpression line(QStringLiteral("^#([A-Za-z][A-Za-z0-9 -]*):(.*)$"),
                                         QRegularExpression::DotMatchesEverythingOption);
    return line;
}

QString unescaped(const QString& value)
{
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != QLatin1Char('\\') || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        const QChar next = value[++i];
        if (next == QLatin1Char('n'))
            out += QLatin1Char('\n');
        else if (next == QLatin1Char('r'))
            out += QLatin1Char('\r');
        else
            out += next;
    }
    return out;
}

QString escaped(const QString& value)
{
    QString out;
    for (const QChar c : value) {
        if (c == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("\\r");
        else
            out += c;
    }
    return out;
}

// Rows at the top whose first field is "#key: value" are settings. A spreadsheet that saved the
// file may have added blank fields after it, or split a value at the separator: those are put back.
std::vector<CsvSetting> takeSettings(std::vector<CsvRow>& rows, QChar separator)
{
    std::vector<CsvSetting> settings;
    size_t taken = 0;
    for (; taken < rows.size(); ++taken) {
        const CsvRow& row = rows[taken];
        const auto match = settingLine().match(row.front().text);
        if (!match.hasMatch())
            break;
        QString value = match.captured(2);
        size_t last = row.size();
        while (last > 1 && row[last - 1].text.isEmpty())
            --last;
        for (size_t i = 1; i < last; ++i)
            value += separator + row[i].text;
        if (value.startsWith(QLatin1Char(' ')))
            value.remove(0, 1);
        settings.push_back({match.captured(1).toLower(), unescaped(value), row.front().place});
    }
    rows.erase(rows.begin(), rows.begin() + qsizetype(taken));
    return settings;
}

} // namespace

DecodedText decodeText(const QByteArray& bytes)
{
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    DecodedText decoded{decode(bytes), false};
    if (decode.hasError())
        decoded = {lesson::fromCodePage(bytes), true};
    if (decoded.text.startsWith(QChar(QChar::ByteOrderMark)))
        decoded.text.remove(0, 1);
    return decoded;
}

QChar guessSeparator(const QString& text)
{
    int commas = 0, semicolons = 0, tabs = 0;
    bool quoted = false;
    bool started = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!started && (isLineEnd(c) || c == QLatin1Char('#'))) {
            // Blank lines and setting lines before the first row say nothing.
            if (c == QLatin1Char('#'))
                while (i + 1 < text.size() && !isLineEnd(text[i + 1]))
                    ++i;
            continue;
        }
        started = true;
        if (c == kQuote)
            quoted = !quoted;
        else if (!quoted && isLineEnd(c))
            break;
        else if (!quoted)
            commas += c == kComma, semicolons += c == kSemicolon, tabs += c == kTab;
    }
    if (tabs > commas && tabs >= semicolons)
        return kTab;
    if (semicolons > commas)
        return kSemicolon;
    return kComma;
}

QString separatorName(QChar separator)
{
    if (separator == kComma)
        return texts::commas();
    if (separator == kSemicolon)
        return texts::semicolons();
    if (separator == kTab)
        return texts::tabs();
    return QStringLiteral("\"%1\"").arg(separator);
}

common::Result<CsvTable, CsvError> readCsv(const QString& text, QChar separator)
{
    Cursor in(text);
    CsvTable table;
    table.separator = separator;
    CsvRow row;
    bool quoted = false;
    const auto endRow = [&] {
        const bool blankLine = row.size() == 1 && !quoted && row.front().text.isEmpty();
        if (!row.empty() && !blankLine)
            table.rows.push_back(std::move(row));
        row = {};
    };
    while (!in.atEnd()) {
        CsvField field{QString(), in.place()};
        quoted = in.peek() == kQuote;
        field.quoted = quoted;
        if (quoted) {
            if (auto error = readQuoted(in, field.text, separator))
                return common::Failure{*error};
        } else {
            while (!in.atEnd() && in.peek() != separator && !isLineEnd(in.peek()))
                in.take(&field.text);
        }
        row.push_back(std::move(field));
        if (in.atEnd())
            break;
        if (in.take() == separator) {
            if (in.atEnd())
                row.push_back({QString(), in.place()}); // a separator at the very end starts one more field
            continue;
        }
        endRow();
    }
    endRow();
    table.settings = takeSettings(table.rows, separator);
    for (CsvRow& read : table.rows) {
        for (CsvField& field : read)
            field.text = common::takeApostrophe(field.text);
    }
    return table;
}

QByteArray writeCsv(const std::vector<QStringList>& rows, const std::vector<CsvSetting>& settings,
                    common::CsvTexts texts)
{
    std::vector<QStringList> lines;
    lines.reserve(settings.size() + rows.size());
    for (const CsvSetting& setting : settings)
        lines.push_back({QLatin1Char('#') + setting.key + QLatin1Char(':') +
                         (setting.value.isEmpty() ? QString() : QLatin1Char(' ') + escaped(setting.value))});
    for (QStringList row : rows) {
        if (texts == common::CsvTexts::ForSpreadsheets)
            std::transform(row.begin(), row.end(), row.begin(), &common::cellForSpreadsheets);
        lines.push_back(std::move(row));
    }
    QString out;
    for (const QStringList& row : lines) {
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
