#include "lessontool/csv.h"

#include <gtest/gtest.h>

using namespace lessontool;

namespace {

using Rows = std::vector<std::vector<QString>>;

Rows texts(const CsvTable& table)
{
    Rows rows;
    for (const CsvRow& row : table) {
        rows.emplace_back();
        for (const CsvField& field : row)
            rows.back().push_back(field.text);
    }
    return rows;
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
    const auto table = readCsv(GetParam().csv);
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
        ReadCase{"NothingAtAll", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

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
    const auto table = readCsv(GetParam().csv);
    ASSERT_FALSE(table);
    EXPECT_EQ(table.error().place, GetParam().place);
    EXPECT_FALSE(table.error().message.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Csv, CsvErrors,
                         ::testing::Values(ErrorCase{"UnclosedQuote", "a\nx,\"abc\n", {2, 3}},
                                           ErrorCase{"TextAfterTheClosingQuote", "\"a\"b,c", {1, 4}},
                                           ErrorCase{"NotUtf8", "a,b\n\xE9t\xE9\n", {2, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Csv, PlacesCountLinesInsideQuotedFields)
{
    const auto table = readCsv("\"one\ntwo\",x\n\xCE\xB1,y\n");
    ASSERT_TRUE(table);
    ASSERT_EQ(table->size(), 2u);
    EXPECT_EQ((*table)[0][1].place, (CsvPlace{2, 6}));
    EXPECT_EQ((*table)[1][1].place, (CsvPlace{3, 3})) << "a column counts characters, not bytes";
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
    EXPECT_EQ(texts(*readCsv(csv)), expected);
}

} // namespace
