// The words every program gives for a file-layer error.
#include "common/fileops.h"
#include "common/lessonfile.h"
#include "tests/support/rownames.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

using namespace lesson;

namespace {

struct ErrorWords {
    const char* name;
    int error;
    const char* text;
};

class ErrorText : public ::testing::TestWithParam<ErrorWords> {};

TEST_P(ErrorText, SaysWhatWentWrong)
{
    EXPECT_EQ(errorText(GetParam().error), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Lesson, ErrorText,
    ::testing::Values(
        // A failing device is not a full one.
        ErrorWords{"DeviceFailed", EIO, "The disk could not be read or written"},
        ErrorWords{"DiskFull", ENOSPC, "No space left on device"},
        ErrorWords{"ShareFull", EDQUOT, "Disk quota exceeded"},
        ErrorWords{"NotAllowed", EACCES, "Permission denied"},
        ErrorWords{"OtherNames", EMLINK,
                   "The file has other names (hard links), from which a new file in its place would part it"},
        ErrorWords{
            "FolderNotFlushed", kFolderNotFlushed,
            "The file was written, but its folder could not be flushed to the disk: it may not survive a "
            "power cut"},
        ErrorWords{"PastTheEnd", kPastEndOfFile, "Input past end of file"},
        ErrorWords{"Replaced", kNotAtItsName, "Another program has changed or moved this lesson."}),
    support::RowName());

} // namespace
