#pragma once

#include "common/lessonrecord.h"
#include "lessontool/lessonexport.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace lessontool {

// The lesson, header first, as Moodle XML (UTF-8): a category named after the title, then each
// question as a multiple-choice question of one right answer, its answers shuffled, the correct one
// at 100% and the wrong ones at 0%. A sound file that a text names goes inside its text as Moodle
// carries a text's files (base64, reached as @@PLUGINFILE@@/name), with a player in the text; the
// files are looked for as the runner does, from soundFolder (the lesson's folder); one that is
// not found or cannot be read is left out with a note.
ExportedLesson exportMoodleXml(const std::vector<lesson::LessonRecord>& records, const QString& soundFolder);

} // namespace lessontool
