#include "lessontool/csv.h"
#include "tests/support/rownames.h"

#include <gtest/gtest.h>

using namespace lessontool;

namespace {

using Rows = std::vector<std::vector<QString>>;

Rows texts(const CsvTable& table)
{
    Rows rows;
    for (const CsvRow& row : table.rows) {
        rows.emplace_back();
        for (const CsvField& field : row)
            rows.back().push_back(field.text);
    }
    return rows;
}

common::Result<CsvTable, CsvError> read(const QByteArray& bytes)
{
    const QString text = decodeText(bytes).text;
    return readCsv(text, guessSeparator(text));
}

struct ReadCase {
    const char* name;
    QByteArray csv;
    Rows rows;
};

void PrintTo(const ReadCase& c, std::ostream* out)
{
    *out << c.name;
}

class CsvReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CsvReading, SplitsRowsAndFields)
{
    const auto table = read(GetParam().csv);
    ASSERT_TRUE(table) << qPrintable(table.error().message);
    EXPECT_EQ(texts(*table), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Csv, CsvReading,
    ::testing::Values(
        ReadCase{"CrLf", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        ReadCase{"LfWithoutTheLastEnd", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        ReadCase{"ByteOrderMark",
                 "\xEF\xBB\xBF"
                 "a,b\n",
                 {{"a", "b"}}},
        ReadCase{"QuotedComma", "\"a,b\",c\n", {{"a,b", "c"}}},
        ReadCase{"DoubledQuotes", "\"say \"\"hi\"\"\",\"\"\n", {{"say \"hi\"", ""}}},
        ReadCase{"LineBreaksInAQuotedField", "\"a\r\nb\",\"c\nd\"\r\n", {{"a\nb", "c\nd"}}},
        ReadCase{"EmptyFields", "a,,c\n,\n", {{"a", "", "c"}, {"", ""}}},
        ReadCase{"ACommaAtTheEnd", "a,b,", {{"a", "b", ""}}},
        ReadCase{"BlankLinesLeftOut", "\r\na\n\n\nb\n", {{"a"}, {"b"}}},
        ReadCase{"AnEmptyQuotedFieldIsARow", "\"\"\n", {{""}}},
        ReadCase{"BlanksAndUtf8Kept", " \xC3\xA9 \xE2\x82\xAC ,\xC2\xA0\n", {{" \u00E9 \u20AC ", "\u00A0"}}},
        ReadCase{"NothingAtAll", "", {}}, ReadCase{"Semicolons", "1,5;a;\"b;c\"\r\n", {{"1,5", "a", "b;c"}}},
        ReadCase{"Tabs", "a b\tc,d\t\"e\tf\"\n", {{"a b", "c,d", "e\tf"}}},
        ReadCase{"TheFirstRowTellsTheSeparator", "a;b;c\nd,e;f\n", {{"a", "b", "c"}, {"d,e", "f"}}},
        ReadCase{"QuotedSeparatorsDoNotCount", "\"a;b;c\",d\n", {{"a;b;c", "d"}}},
        ReadCase{"Windows1252", "caf\xe9;5 \x80\n", {{"caf\u00E9", "5 \u20AC"}}},
        ReadCase{"SettingsAreNotRows", "#title: Words\n#help:\na,b\n", {{"a", "b"}}}),
    support::RowName());

struct ErrorCase {
    const char* name;
    QByteArray csv;
    CsvPlace place;
};

void PrintTo(const ErrorCase& c, std::ostream* out)
{
    *out << c.name;
}

class CsvErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(CsvErrors, SayWhere)
{
    const auto table = read(GetParam().csv);
    ASSERT_FALSE(table);
    EXPECT_EQ(table.error().place, GetParam().place);
    EXPECT_FALSE(table.error().message.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Csv, CsvErrors,
                         ::testing::Values(ErrorCase{"UnclosedQuote", "a\nx,\"abc\n", {2, 3}},
                                           ErrorCase{"TextAfterTheClosingQuote", "\"a\"b,c", {1, 4}}),
                         support::RowName());

TEST(Csv, PlacesCountLinesInsideQuotedFields)
{
    const auto table = read("\"one\ntwo\",x\n\xCE\xB1,y\n");
    ASSERT_TRUE(table);
    ASSERT_EQ(table->rows.size(), 2u);
    EXPECT_EQ(table->rows[0][1].place, (CsvPlace{2, 6}));
    EXPECT_EQ(table->rows[1][1].place, (CsvPlace{3, 3})) << "a column counts characters, not bytes";
}

TEST(Csv, WritesAsRfc4180AndReadsBackTheSame)
{
    const std::vector<QStringList> rows = {
        {QStringLiteral("a,b"), QStringLiteral("say \"hi\""), QStringLiteral("x\ny"),
         QStringLiteral(" lead")},
        {QStringLiteral("plain"), QString(), QStringLiteral("\u20AC\u00A0")},
    };
    const QByteArray csv = writeCsv(rows);
    EXPECT_EQ(csv, QByteArray("\"a,b\",\"say \"\"hi\"\"\",\"x\r\ny\",\" lead\"\r\n"
                              "plain,,\xE2\x82\xAC\xC2\xA0\r\n"));
    Rows expected;
    for (const QStringList& row : rows)
        expected.emplace_back(row.begin(), row.end());
    EXPECT_EQ(texts(*read(csv)), expected);
}

TEST(Csv, DecodesUtf8WithOrWithoutAMarkAndElseWindows1252)
{
    EXPECT_EQ(decodeText("\xEF\xBB\xBF\xE2\x82\xAC").text, QStringLiteral("\u20AC"));
    EXPECT_FALSE(decodeText("\xE2\x82\xAC").windows1252);
    const DecodedText latin = decodeText("\x80 caf\xe9");
    EXPECT_TRUE(latin.windows1252);
    EXPECT_EQ(latin.text, QStringLiteral("\u20AC caf\u00E9"));
}

// Settings keep line breaks, backslashes and leading blanks, and a spreadsheet that saved the file
// again (blank fields after the setting, a value split at the separator) changes none of them.
TEST(Csv, SettingsSurviveWritingAndASpreadsheet)
{
    const std::vector<CsvSetting> settings = {
        {QStringLiteral("introduction"), QStringLiteral("  two\nlines \\n"), {}},
        {QStringLiteral("help"), QString(), {}},
        {QStringLiteral("title"), QStringLiteral("a, b"), {}}};
    const QByteArray csv = writeCsv({{QStringLiteral("q"), QStringLiteral("a")}}, settings);
    const auto table = read(csv);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->settings.size(), 3u);
    for (size_t i = 0; i < settings.size(); ++i) {
        EXPECT_EQ(table->settings[i].key, settings[i].key);
        EXPECT_EQ(table->settings[i].value, settings[i].value) << i;
    }
    EXPECT_EQ(table->settings[2].place, (CsvPlace{3, 1}));
    EXPECT_EQ(texts(*table), (Rows{{"q", "a"}}));

    const auto resaved = read("#title: a;b;;;\r\n#Font-Size: 24;;;;\r\nq;a;b;c;d\r\n");
    ASSERT_TRUE(resaved);
    ASSERT_EQ(resaved->settings.size(), 2u);
    EXPECT_EQ(resaved->settings[0].value, QStringLiteral("a;b"));
    EXPECT_EQ(resaved->settings[1].key, QStringLiteral("font-size"));
    EXPECT_EQ(resaved->settings[1].value, QStringLiteral("24"));
}

} // namespace
