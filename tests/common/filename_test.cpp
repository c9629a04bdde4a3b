#include "common/filename.h"
#include "common/nameondisk.h"
#include "tests/support/rownames.h"
#include "tests/support/tempfolder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace lesson;

namespace {

struct NameCase {
    const char* name;
    QByteArray bytes;
    QString text; // what pathFromBytes gives
    friend void PrintTo(const NameCase& c, std::ostream* out) { *out << c.name; }
};

QString units(std::initializer_list<char16_t> codeUnits)
{
    QString text;
    for (const char16_t unit : codeUnits)
        text += QChar(unit);
    return text;
}

class PathBytes : public ::testing::TestWithParam<NameCase> {};

// Valid UTF-8 reads as the text it spells; every other byte as U+DC80 + byte; either way the bytes
// come back as they were.
TEST_P(PathBytes, RoundTripEveryByteString)
{
    EXPECT_EQ(pathFromBytes(GetParam().bytes), GetParam().text);
    EXPECT_EQ(pathBytes(pathFromBytes(GetParam().bytes)), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Names, PathBytes,
    ::testing::Values(NameCase{"Ascii", "spelling.txt", QStringLiteral("spelling.txt")},
                      NameCase{"Utf8", "le\xc3\xa7on \xe2\x82\xac \xf0\x9f\x98\x80",
                               QStringLiteral("le\u00e7on \u20ac \U0001F600")},
                      NameCase{"Latin1", "le\xe7on.txt",
                               units({'l', 'e', 0xDCE7, 'o', 'n', '.', 't', 'x', 't'})},
                      NameCase{"LoneContinuationByte", "a\x80", units({'a', 0xDC80})},
                      NameCase{"CutSequence", "\xe2\x82", units({0xDCE2, 0xDC82})},
                      NameCase{"Overlong", "\xc0\xaf", units({0xDCC0, 0xDCAF})},
                      NameCase{"EncodedSurrogate", "\xed\xb3\xa7", units({0xDCED, 0xDCB3, 0xDCA7})},
                      NameCase{"PastU10FFFF", "\xf4\x90\x80\x80", units({0xDCF4, 0xDC90, 0xDC80, 0xDC80})},
                      NameCase{"EscapeNextToAPair", "\xf0\x90\x82\x80\xff", units({0xD800, 0xDC80, 0xDCFF})},
                      NameCase{"Empty", QByteArray(), QString()}),
    support::RowName());

TEST(PathBytes, EveryByteOnItsOwnComesBack)
{
    for (int byte = 1; byte < 256; ++byte) {
        const QByteArray one(1, char(byte));
        EXPECT_EQ(pathBytes(pathFromBytes(one)), one) << byte;
    }
}

// The Open dialog gives a Latin-1 name with U+FFFD in place of its byte: the file meant is found.
TEST(NameOnDisk, FindsTheEntryQtDecodedLossily)
{
    const support::TempFolder dir;
    const QByteArray folder = QFile::encodeName(dir.path()) + "/dossier-\xe9";
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    const QByteArray file = folder + "/le\xe7on.txt";
    ::close(::open(file.constData(), O_CREAT | O_WRONLY, 0600));
    const QString lossy = QFile::decodeName(file);
    ASSERT_NE(pathBytes(lossy), file);

    EXPECT_EQ(pathBytes(nameOnDisk(lossy)), file);
    EXPECT_EQ(pathBytes(nameOnDisk(dir.path() + QStringLiteral("/dossier-\u00e9/le\u00e7on.txt"))), file)
        << "typed as it reads";
    EXPECT_EQ(pathBytes(nameOnDisk(QFile::decodeName(folder + "/new.txt"))), folder + "/new.txt")
        << "a new name in that folder";
    const QString plain = dir.path() + QStringLiteral("/plain.txt");
    EXPECT_EQ(nameOnDisk(plain), plain);

    // Two names Qt shows alike: which one was meant cannot be told.
    const QByteArray other = folder + "/le\xe8on.txt";
    ::close(::open(other.constData(), O_CREAT | O_WRONLY, 0600));
    EXPECT_EQ(nameOnDisk(lossy), lossy);
}

} // namespace
