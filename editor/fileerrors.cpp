#include "editor/fileerrors.h"

#include "common/lessonfile.h"
#include "editor/texts.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace editor {
namespace {

// How the errors of Linux map onto the editor's numbered conditions, and the box each shows.
// Anything else (EACCES, EROFS, EPERM...) has no number: the open routine then gives up without
// this box. The texts are translated when shown.
struct FileError {
    int error;
    int code;
    const char* text;
    common::Buttons buttons;
};

const std::vector<FileError>& fileErrors()
{
    const char* const illegalName = QT_TRANSLATE_NOOP("editor", "That filename is illegal.");
    const char* const diskFull = QT_TRANSLATE_NOOP("editor", "The disk is full.");
    const char* const unavailable = QT_TRANSLATE_NOOP("editor", "That device appears to be unavailable.");
    const char* const noPath = QT_TRANSLATE_NOOP("editor", "That path doesn't exist.");
    static const std::vector<FileError> table = {
        // a handle that is not open
        {EBADF, 52, illegalName, common::Buttons::Ok},
        // a folder cannot be opened as a lesson
        {EISDIR, 54, QT_TRANSLATE_NOOP("editor", "Can't open your file for that type of access."),
         common::Buttons::Ok},
        // another editor holds the lesson's lock
        {EWOULDBLOCK, 55, QT_TRANSLATE_NOOP("editor", "That file is already open."), common::Buttons::Ok},
        // the device failed
        {EIO, 57, QT_TRANSLATE_NOOP("editor", "The disk could not be read or written."), common::Buttons::Ok},
        // the disk or the author's share of it is full; a box is found by its number, so this one
        // has a number apart from the failing device's
        {ENOSPC, 61, diskFull, common::Buttons::Ok},
        {EDQUOT, 61, diskFull, common::Buttons::Ok},
        // a record cut short
        {lesson::kPastEndOfFile, 62,
         QT_TRANSLATE_NOOP("editor", "This file has a nonstandard end-of-file marker,or an attempt was made "
                                     "to read beyond the end-of-file marker."),
         common::Buttons::Ok},
        // an empty name, a NUL in it, or something that is not a file
        {EINVAL, 64, illegalName, common::Buttons::Ok},
        {ENAMETOOLONG, 64, illegalName, common::Buttons::Ok},
        // a device or medium that may come back: worth a retry
        {ENXIO, 68, unavailable, common::Buttons::RetryCancel},
        {ENODEV, 68, unavailable, common::Buttons::RetryCancel},
        {ENOMEDIUM, 68, unavailable, common::Buttons::RetryCancel},
        {EBUSY, 71, QT_TRANSLATE_NOOP("editor", "The disk is not ready."), common::Buttons::Ok},
        // files are created when missing, so this is a missing folder
        {ENOENT, 76, noPath, common::Buttons::Ok},
        {ENOTDIR, 76, noPath, common::Buttons::Ok},
    };
    return table;
}

} // namespace

int fileErrorCode(int error)
{
    for (const FileError& entry : fileErrors()) {
        if (entry.error == error)
            return entry.code;
    }
    return 0;
}

FileErrorChoice ReportFileError(common::Prompts& prompts, int code)
{
    const auto box = std::find_if(fileErrors().begin(), fileErrors().end(),
                                  [code](const FileError& entry) { return entry.code == code; });
    if (box == fileErrors().end())
        return FileErrorChoice::NotRecognised;
    switch (prompts.message(QCoreApplication::translate("editor", box->text), texts::fileErrorTitle(),
                            box->buttons, common::Icon::Warning)) {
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
