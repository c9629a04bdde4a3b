#pragma once

#include "common/lessonfile.h"
#include "common/lessonrecord.h"

#include <QString>

#include <optional>

namespace editor {

// The editor's one set of values; it belongs to the window and lives as long as the program.
struct EditorState {
    QString LessonPath;                             // as the Open dialog returned it
    std::optional<lesson::LessonFile> LessonHandle; // none while no lesson is open
    qint64 RecordsInFile = 0;                       // whole records in the lesson
    qint64 RecordNumber = 0;                        // the record shown, 1 to RecordsInFile
    lesson::LessonRecord RecordBuffer;              // as last gathered from the boxes
    lesson::LessonRecord SavedRecord;               // as gathered right after the record was shown
    QString FontSizeText; // points of the question layout, from the header's last save
    bool Dirty = false;   // a box changed; only Exit asks
    // The chosen lesson's folder, where sound-file names without a folder are looked up.
    QString WorkingFolder;
};

} // namespace editor
