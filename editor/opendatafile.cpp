#include "editor/opendatafile.h"

#include "editor/fileerrors.h"
#include "editor/messages.h"

#include <cerrno>

namespace editor {
namespace {

int openLocked(FileSystem& files, const QString& path, std::optional<lesson::LessonFile>& file)
{
    common::Result<lesson::LessonFile> opened = files.open(path);
    if (!opened)
        return opened.error();
    // Only another editor's lock refuses the lesson; a file system without locks still edits.
    if (opened->lock() == EWOULDBLOCK)
        return EWOULDBLOCK;
    file = std::move(*opened);
    return 0;
}

} // namespace

std::optional<lesson::LessonFile> OpenDataFile(FileSystem& files, common::Prompts& prompts,
                                               const QString& path, MissingFile missing)
{
    if (missing == MissingFile::AskFirst) {
        bool exists = false;
        const auto lookUp = [&] {
            const common::Result<bool> found = files.lookUp(path);
            exists = found && *found;
            return found ? 0 : found.error();
        };
        if (!retryingFileErrors(prompts, UnknownErrors::Silent, lookUp))
            return std::nullopt;
        if (!exists && prompts.message(texts::createFileQuestion(path), texts::createFileTitle(),
                                       common::Buttons::OkCancel, common::Icon::None) != common::Answer::Ok)
            return std::nullopt;
    }
    std::optional<lesson::LessonFile> file;
    if (!retryingFileErrors(prompts, UnknownErrors::Silent, [&] { return openLocked(files, path, file); }))
        return std::nullopt;
    return file;
}

} // namespace editor
