#include "editor/opendatafile.h"

#include "editor/fileerrors.h"
#include "editor/messages.h"

#include <cerrno>

namespace editor {
namespace {

int openLocked(FileSystem& files, const QString& path, std::optional<lesson::LessonFile>& file)
{
    int error = 0;
    file = files.open(path, error);
    if (!file)
        return error;
    // Only another editor's lock refuses the lesson; a file system without locks still edits.
    if (file->lock() == EWOULDBLOCK) {
        file.reset();
        return EWOULDBLOCK;
    }
    return 0;
}

} // namespace

std::optional<lesson::LessonFile> OpenDataFile(FileSystem& files, common::Prompts& prompts,
                                               const QString& path, MissingFile missing)
{
    if (missing == MissingFile::AskFirst) {
        bool exists = false;
        if (!retryingFileErrors(prompts, UnknownErrors::Silent, [&] { return files.lookUp(path, exists); }))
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
