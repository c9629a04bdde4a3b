#include "editor/opendatafile.h"

#include "common/filename.h"
#include "editor/fileerrors.h"
#include "editor/texts.h"

#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

using lesson::FileOps;
using lesson::LessonFile;

namespace editor {
namespace {

// The C library cannot take an empty name or one with a NUL character in it.
bool usableName(const QString& path)
{
    return !path.isEmpty() && !path.contains(QChar(0));
}

int statError(FileOps& ops, const QString& path, struct stat& info)
{
    return ops.stat(lesson::pathBytes(path).constData(), &info) == 0 ? 0 : errno;
}

// Whether a file of that name exists; an error when the name or its folder cannot be looked up.
common::Result<bool> lookUp(FileOps& ops, const QString& path)
{
    if (!usableName(path))
        return common::Failure{EINVAL};
    struct stat info {};
    const int error = statError(ops, path, info);
    if (error == 0)
        return true;
    if (error != ENOENT)
        return common::Failure{error};
    // A missing file is only missing when its folder is there; otherwise the path is wrong.
    const int folderError = statError(ops, QFileInfo(path).absolutePath(), info);
    if (folderError != 0)
        return common::Failure{folderError};
    if (!S_ISDIR(info.st_mode))
        return common::Failure{ENOTDIR};
    return false;
}

int openLocked(FileOps& ops, const QString& path, std::optional<LessonFile>& file)
{
    if (!usableName(path))
        return EINVAL;
    common::Result<LessonFile> opened =
        LessonFile::open(path, LessonFile::Access::ReadWrite, LessonFile::IfMissing::Create, ops);
    if (!opened)
        return opened.error();
    // Only another editor's lock refuses the lesson; a file system without locks still edits.
    if (opened->lock() == EWOULDBLOCK)
        return EWOULDBLOCK;
    file = std::move(*opened);
    return 0;
}

// Why a lesson cannot be opened for writing, when the place does not allow it.
std::optional<QString> cannotWriteReason(int error, bool exists)
{
    if (error == EROFS)
        return texts::readOnlyFileSystem();
    if (error == EACCES || error == EPERM)
        return exists ? texts::noPermissionToWrite() : texts::noPermissionToCreate();
    return std::nullopt;
}

} // namespace

std::optional<LessonFile> OpenDataFile(FileOps& ops, common::Prompts& prompts, const QString& path,
                                       MissingFile missing)
{
    bool exists = true;
    if (missing == MissingFile::AskFirst) {
        const auto find = [&] {
            const common::Result<bool> found = lookUp(ops, path);
            exists = found && *found;
            return found ? 0 : found.error();
        };
        if (!retryingFileErrors(prompts, UnknownErrors::Silent, find))
            return std::nullopt;
        if (!exists && prompts.message(texts::createFileQuestion(path), texts::createFileTitle(),
                                       common::Buttons::OkCancel, common::Icon::None) != common::Answer::Ok)
            return std::nullopt;
    }
    std::optional<LessonFile> file;
    int error = 0;
    const auto open = [&] { return error = openLocked(ops, path, file); };
    if (retryingFileErrors(prompts, UnknownErrors::Silent, open))
        return file;
    if (const std::optional<QString> reason = cannotWriteReason(error, exists))
        prompts.message(*reason, texts::cannotWriteTitle(), common::Buttons::Ok, common::Icon::Warning);
    return std::nullopt;
}

} // namespace editor
