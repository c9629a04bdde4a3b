#pragma once

#include "common/lessonfile.h"
#include "common/result.h"
#include "editor/lessonimage.h"
#include "editor/recordhistory.h"

#include <QString>

#include <vector>

namespace editor {

// The author's version of a lesson that another program replaced, moved or wrote over: the records
// of the lesson as the editor last left it, with the change the author's command was about to make.
struct AuthorsVersion {
    long long records;              // in the lesson as the editor left it
    long long changedNumber = 0;    // the record the command writes, 0 for none
    lesson::LessonRecord changed{}; // what it writes there
    long long deletedNumber = 0;    // the record the command deletes, 0 for none
    bool blankAdded = false;        // the command appends a blank record
};

// The blank question that Add appends as record n: numbered by its place at once, as every question
// record is whole.
lesson::LessonRecord blankQuestion(long long n);

// The first name beside path that leads to nothing: "words (edited).txt", "words (edited 2).txt"...
// A lesson's name is shortened as far as the file system's limit on a name requires.
QString freeKeptName(lesson::FileOps& ops, const QString& path);

// Writes the version, its records taken from the image, whole and flushed into a new file made
// exclusively beside path (under path itself when `underItsName`, otherwise under the first free
// kept name), with the permission bits of the open file, which is only read. The name it is written
// under.
common::Result<QString> keepAuthorsVersion(const lesson::LessonFile& open, const LessonImage& image,
                                           const QString& path, const AuthorsVersion& version,
                                           bool underItsName);

// The steps of the undo history that the command makes of the change, taken from the image the
// lesson had before it, so that the kept version is undone as the lesson would have been.
std::vector<RecordChange> historyOf(const AuthorsVersion& version, const LessonImage& before, qint64 shown);

} // namespace editor
