#include "editor/keptversion.h"

#include "common/filename.h"
#include "editor/replacementfiles.h"
#include "editor/texts.h"

#include <QDir>
#include <QFileInfo>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <sys/stat.h>

using lesson::FileOps;
using lesson::kRecordLength;
using lesson::LessonFile;
using lesson::LessonRecord;

namespace editor {
namespace {

constexpr int kNameAttempts = 1000;

// The text without its last character as a reader sees one: a letter with its accents, a pair of
// surrogates, never a part of what a name's bytes encode together.
void chopLastCharacter(QString& text)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.toEnd();
    text.truncate(std::max<qsizetype>(characters.toPreviousBoundary(), 0));
}

QString keptName(const QString& path, int attempt)
{
    const QFileInfo lesson(path);
    QString base = lesson.completeBaseName();
    QString suffix = lesson.suffix();
    QString name = texts::keptVersionName(base, suffix, attempt);
    // A name the file system cannot hold is shortened: the lesson's name first, then its suffix.
    while (lesson::pathBytes(name).size() > NAME_MAX && !(base.isEmpty() && suffix.isEmpty())) {
        chopLastCharacter(base.isEmpty() ? suffix : base);
        name = texts::keptVersionName(base, suffix, attempt);
    }
    return QDir(lesson.absolutePath()).filePath(name);
}

// Only ENOENT counts as free: a name that cannot be looked up for another reason is passed over as
// if taken.
bool leadsNowhere(FileOps& ops, const QString& path)
{
    struct stat info {};
    return ops.stat(lesson::pathBytes(path).constData(), &info) != 0 && errno == ENOENT;
}

// The records in order: those before the changed or deleted one, then it, then those after it.
int writeVersion(const LessonImage& from, LessonFile& to, const AuthorsVersion& version)
{
    if (from.records() < version.records)
        return lesson::kPastEndOfFile;
    const auto writeRecords = [&](long long first, long long count, long long at) {
        return lesson::writeFully(to.ops(), to.descriptor(), from.recordBytes(first),
                                  size_t(count) * kRecordLength, lesson::recordOffset(at));
    };
    const long long at = version.changedNumber != 0 ? version.changedNumber : version.deletedNumber;
    const long long before = at != 0 ? at - 1 : version.records;
    int error = before > 0 ? writeRecords(1, before, 1) : 0;
    long long written = before;
    if (error == 0 && version.changedNumber != 0)
        error = to.write(++written, version.changed, LessonFile::Durability::Deferred);
    const long long after = at != 0 ? version.records - at : 0;
    if (error == 0 && after > 0) {
        error = writeRecords(at + 1, after, written + 1);
        written += after;
    }
    if (error == 0 && version.blankAdded)
        error = to.write(written + 1, blankQuestion(written + 1), LessonFile::Durability::Deferred);
    return error == 0 ? to.flush() : error;
}

} // namespace

lesson::LessonRecord blankQuestion(long long n)
{
    lesson::LessonRecord blank;
    blank.setText(lesson::kSlotCount, QString::number(n - 1));
    return blank;
}

// Only a proposal: nothing is reserved, and keepAuthorsVersion searches again. The last name is
// returned without a lookup.
QString freeKeptName(FileOps& ops, const QString& path)
{
    for (int attempt = 1; attempt < kNameAttempts; ++attempt) {
        const QString name = keptName(path, attempt);
        if (leadsNowhere(ops, name))
            return name;
    }
    return keptName(path, kNameAttempts);
}

common::Result<QString> keepAuthorsVersion(const LessonFile& open, const LessonImage& image,
                                           const QString& path, const AuthorsVersion& version,
                                           bool underItsName)
{
    FileOps& ops = open.ops();
    struct stat info {};
    if (ops.fstat(open.descriptor(), &info) != 0)
        return common::Failure{errno};
    // Made exclusively, so that a name someone else took meanwhile is passed over, never written.
    QString name;
    std::optional<LessonFile> kept;
    for (int attempt = underItsName ? 0 : 1; attempt <= kNameAttempts && !kept; ++attempt) {
        name = attempt == 0 ? path : keptName(path, attempt);
        common::Result<LessonFile> made = LessonFile::createNew(name, info.st_mode & 0777, ops);
        if (made)
            kept = std::move(*made);
        else if (made.error() != EEXIST)
            return common::Failure{made.error()};
    }
    if (!kept)
        return common::Failure{EEXIST};
    const int error = writeVersion(image, *kept, version);
    if (error != 0) {
        // Only this editor has written to the name it made.
        ops.unlink(lesson::pathBytes(name).constData());
        return common::Failure{error};
    }
    flushFolder(ops, name);
    return name;
}

std::vector<RecordChange> historyOf(const AuthorsVersion& version, const LessonImage& before, qint64 shown)
{
    const qint64 records = version.records;
    if (before.records() < records)
        return {};
    std::vector<RecordChange> steps;
    if (const qint64 n = version.changedNumber; n != 0)
        steps.push_back(
            {{records, {{n, before.record(n)}}, n, {}}, {records, {{n, version.changed}}, n, {}}});
    // As a Delete keeps itself: the record deleted and its place, the later ones moving.
    if (const qint64 n = version.deletedNumber; n != 0) {
        const qint64 later = records - n;
        steps.push_back({{records, {{n, before.record(n)}}, n, {{1, n - 1, 1}, {n, later, n + 1}}},
                         {records - 1, {}, std::min(n, records - 1), {{1, n - 1, 1}, {n + 1, later, n}}}});
    }
    if (version.blankAdded)
        steps.push_back({{records, {}, shown, {}},
                         {records + 1, {{records + 1, blankQuestion(records + 1)}}, records + 1, {}}});
    return steps;
}

} // namespace editor
