#pragma once

#include "editor/filesystem.h"

namespace editor {

// The editor's files on the local disk, through POSIX calls.
class PosixFileSystem final : public FileSystem {
public:
    // Named replacements are what a file system without unnamed files gets; tests ask for them.
    enum class Replacements { UnnamedWherePossible, AlwaysNamed };
    // The lessons it opens are read and written through ops.
    explicit PosixFileSystem(Replacements replacements = Replacements::UnnamedWherePossible,
                             lesson::FileOps& ops = lesson::posixFileOps())
        : m_replacements(replacements), m_ops(ops)
    {
    }

    common::Result<bool> lookUp(const QString& path) override;
    common::Result<lesson::LessonFile> open(const QString& path) override;
    int copyRecords(const lesson::LessonFile& from, long long first, long long count, lesson::LessonFile& to,
                    long long at) override;
    common::Result<Replacement> createReplacement(const lesson::LessonFile& like,
                                                  const QString& folder) override;
    int replace(Replacement& replacement, const QString& path) override;
    int flushFolder(const QString& path) override;
    void discard(Replacement& replacement) override;
    int remove(const QString& path) override;

private:
    Replacements m_replacements;
    lesson::FileOps& m_ops;
};

} // namespace editor
