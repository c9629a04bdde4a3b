#include "editor/fileerrors.h"

#include "common/lessonfile.h"
#include "editor/messages.h"

#include <cerrno>

namespace editor {
namespace {

struct ErrorCode {
    int error;
    int code;
};

// How the errors of Linux map onto the editor's conditions. Anything else (EACCES, EROFS, EPERM...)
// has no number: the open routine then gives up without a message.
constexpr ErrorCode kErrorCodes[] = {
    {EBADF, 52},                  // a handle that is not open
    {EISDIR, 54},                 // a folder cannot be opened as a lesson
    {EWOULDBLOCK, 55},            // another editor holds the lesson's lock
    {EIO, 57},                    // the device failed
    {ENOSPC, 57},                 // "The disk is full."
    {EDQUOT, 57},                 // the author's share of the disk is full
    {lesson::kPastEndOfFile, 62}, // a record cut short
    {EINVAL, 64},                 // an empty name, a NUL in it, or something that is not a file
    {ENAMETOOLONG, 64},           //
    {ENXIO, 68},                  // a device or medium that may come back: worth a retry
    {ENODEV, 68},                 //
    {ENOMEDIUM, 68},              //
    {EBUSY, 71},                  //
    {ENOENT, 76},                 // files are created when missing, so this is a missing folder
    {ENOTDIR, 76},                //
};

struct FileErrorBox {
    int code;
    QString text;
    common::Buttons buttons;
};

const FileErrorBox* boxFor(int code)
{
    static const FileErrorBox boxes[] = {
        {52, texts::illegalFileName(), common::Buttons::Ok},
        {54, QStringLiteral("Can't open your file for that type of access."), common::Buttons::Ok},
        {55, QStringLiteral("That file is already open."), common::Buttons::Ok},
        {57, QStringLiteral("The disk is full."), common::Buttons::Ok},
        {62,
         QStringLiteral("This file has a nonstandard end-of-file marker,") +
             QStringLiteral("or an attempt was made to read beyond ") +
             QStringLiteral("the end-of-file marker."),
         common::Buttons::Ok},
        {64, texts::illegalFileName(), common::Buttons::Ok},
        {68, QStringLiteral("That device appears to be unavailable."), common::Buttons::RetryCancel},
        {71, QStringLiteral("The disk is not ready."), common::Buttons::Ok},
        {76, QStringLiteral("That path doesn't exist."), common::Buttons::Ok},
    };
    for (const FileErrorBox& box : boxes) {
        if (box.code == code)
            return &box;
    }
    return nullptr;
}

} // namespace

int fileErrorCode(int error)
{
    for (const ErrorCode& entry : kErrorCodes) {
        if (entry.error == error)
            return entry.code;
    }
    return 0;
}

FileErrorChoice ReportFileError(common::Prompts& prompts, int code)
{
    const FileErrorBox* box = boxFor(code);
    if (!box)
        return FileErrorChoice::NotRecognised;
    switch (prompts.message(box->text, texts::fileErrorTitle(), box->buttons, common::Icon::Warning)) {
    case common::Answer::Retry:
        return FileErrorChoice::Retry;
    case common::Answer::Ignore:
        return FileErrorChoice::Ignore;
    case common::Answer::Ok:
    case common::Answer::Cancel:
    case common::Answer::Abort:
        return FileErrorChoice::GiveUp;
    case common::Answer::Yes:
    case common::Answer::No:
        break;
    }
    return FileErrorChoice::NotRecognised;
}

bool retryingFileErrors(common::Prompts& prompts, UnknownErrors unknown, const std::function<int()>& action)
{
    for (;;) {
        const int error = action();
        if (error == 0)
            return true;
        const int code = fileErrorCode(error);
        if (code == 0 && unknown == UnknownErrors::Described) {
            prompts.message(lesson::errorText(error), texts::fileErrorTitle(), common::Buttons::Ok,
                            common::Icon::Warning);
            return false;
        }
        if (ReportFileError(prompts, code) != FileErrorChoice::Retry)
            return false;
    }
}

} // namespace editor
