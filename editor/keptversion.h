#pragma once

#include "common/lessonfile.h"
#include "common/result.h"

#include <QString>

namespace editor {

// The author's version of a lesson that another program replaced or moved: the records of the
// file the editor has open, with the change the author's command was about to make.
struct AuthorsVersion {
    long long records;              // in the open file
    long long changedNumber = 0;    // the record the command writes, 0 for none
    lesson::LessonRecord changed{}; // what it writes there
    long long deletedNumber = 0;    // the record the command deletes, 0 for none
    bool blankAdded = false;        // the command appends a blank record
};

// The first name beside path that leads to nothing: "words (edited).txt", "words (edited 2).txt"...
QString freeKeptName(lesson::FileOps& ops, const QString& path);

// Writes the version whole, flushed, into a new file made exclusively beside path (under path
// itself when `underItsName`, otherwise under the first free kept name), with the permission bits of
// the open file, which is only read. The name it is written under.
common::Result<QString> keepAuthorsVersion(const lesson::LessonFile& open, const QString& path,
                                           const AuthorsVersion& version, bool underItsName);

} // namespace editor
