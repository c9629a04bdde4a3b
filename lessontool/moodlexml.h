#pragma once

#include "common/lessoncheck.h"
#include "common/lessonrecord.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace lessontool {

struct MoodleXml {
    QByteArray xml;
    std::vector<lesson::LessonProblem> notes; // the sound files that are named but left out, and why
};

// The lesson, header first, as Moodle XML (UTF-8): a category named after the title, then each
// question as a multiple-choice question of one right answer, its answers shuffled, the correct one
// at 100% and the wrong ones at 0%. A sound file that a text names goes inside its text as Moodle
// carries a text's files (base64, reached as @@PLUGINFILE@@/name), with a player in the text; the
// files are looked for as the runner does, from soundFolder (the lesson's folder).
MoodleXml exportMoodleXml(const std::vector<lesson::LessonRecord>& records, const QString& soundFolder);

} // namespace lessontool
