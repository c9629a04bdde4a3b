// Texts of lessons and learners as a terminal is given them: shown, never obeyed.
#include "common/terminaltext.h"
#include "tests/support/rownames.h"

#include <gtest/gtest.h>

#include <string>

using common::terminalLines;
using common::terminalText;

namespace {

struct Shown {
    const char* name;
    QString text;
    QString shown;
};

class TerminalText : public ::testing::TestWithParam<Shown> {};

TEST_P(TerminalText, EscapesWhatATerminalWouldObey)
{
    EXPECT_EQ(terminalText(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Common, TerminalText,
    ::testing::Values(
        Shown{"Plain", QStringLiteral("Colours: red, 5 $"), QStringLiteral("Colours: red, 5 $")},
        Shown{"Letters", QStringLiteral("Größe, café, Ελλάδα, 日本"),
              QStringLiteral("Größe, café, Ελλάδα, 日本")},
        Shown{"OutsideTheBasicPlane", QStringLiteral("\U0001F600 \U00010348"),
              QStringLiteral("\U0001F600 \U00010348")},
        Shown{"Escape", QStringLiteral("\x1b]0;owned\x07\x1b[2J"),
              QStringLiteral("\\x1b]0;owned\\x07\\x1b[2J")},
        Shown{"LineBreaksAndTab", QStringLiteral("a\r\nb\tc"), QStringLiteral("a\\x0d\\x0ab\\x09c")},
        Shown{"Nul", QString(QChar(0)) + QStringLiteral("x"), QStringLiteral("\\x00x")},
        Shown{"Delete", QStringLiteral("a\x7f"), QStringLiteral("a\\x7f")},
        // A lone CSI, which some terminals take as ESC [.
        Shown{"C1", QStringLiteral("\u009b2J"), QStringLiteral("\\x9b2J")},
        // Kept apart from an escape: "\x1b" typed by the teacher is not ESC.
        Shown{"BackslashBeforeAnX", QStringLiteral("\\x1b \\u00e9"), QStringLiteral("\\\\x1b \\\\u00e9")},
        Shown{"BackslashBeforeAnEscape", QStringLiteral("a\\\x1b"), QStringLiteral("a\\\\\\x1b")},
        Shown{"Backslashes", QStringLiteral("a\\\\b\\"), QStringLiteral("a\\\\\\b\\")},
        // A sound file's name as the editor writes it reads as it is.
        Shown{"SoundName", QStringLiteral("LESSON\\01.WAV"), QStringLiteral("LESSON\\01.WAV")},
        // A file name's byte that is not UTF-8, as the name holds it.
        Shown{"NameByte", QStringLiteral("caf") + QChar(0xDCE9), QStringLiteral("caf\\xe9")},
        Shown{"LoneSurrogate", QString(QChar(0xD800)) + QStringLiteral("x"), QStringLiteral("\\ud800x")}),
    support::RowName());

TEST(TerminalLines, KeepsTheLineEndsAndEscapesTheRest)
{
    EXPECT_EQ(terminalLines(QStringLiteral("a,b\r\n\"x\x1b[2J\",c\r\nd\n")),
              QStringLiteral("a,b\n\"x\\x1b[2J\",c\nd\n"));
}

} // namespace
