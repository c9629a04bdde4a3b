#pragma once

#include "editor/filesystem.h"

namespace editor {

// The editor's files on the local disk, through POSIX calls.
class PosixFileSystem final : public FileSystem {
public:
    // Named replacements are what a file system without unnamed files gets; tests ask for them.
    enum class Replacements { UnnamedWherePossible, AlwaysNamed };
    explicit PosixFileSystem(Replacements replacements = Replacements::UnnamedWherePossible)
        : m_replacements(replacements)
    {
    }

    int lookUp(const QString& path, bool& exists) override;
    std::optional<lesson::LessonFile> open(const QString& path, int& error) override;
    int lock(lesson::LessonFile& file) override;
    std::optional<long long> length(const lesson::LessonFile& file, int& error) override;
    int read(const lesson::LessonFile& file, long long recordNumber, lesson::LessonRecord& into) override;
    int write(lesson::LessonFile& file, long long recordNumber, const lesson::LessonRecord& record) override;
    int copyRecords(const lesson::LessonFile& from, long long first, long long count, lesson::LessonFile& to,
                    long long at) override;
    int flush(lesson::LessonFile& file) override;
    int truncate(lesson::LessonFile& file, long long records) override;
    std::optional<Replacement> createReplacement(const lesson::LessonFile& like, const QString& folder,
                                                 int& error) override;
    int replace(Replacement& replacement, const QString& path) override;
    int flushFolder(const QString& path) override;
    void discard(Replacement& replacement) override;
    int remove(const QString& path) override;

private:
    Replacements m_replacements;
};

} // namespace editor
