#pragma once

#include "common/fileops.h"
#include "common/lessonrecord.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace lesson {

// One reason why the runner would refuse a lesson.
struct LessonProblem {
    int record = 0; // counted from 1; 0 for the file as a whole
    QString field;  // the field's label in the editor; empty for the whole record or file
    QString message;

    bool operator==(const LessonProblem&) const = default;
};

// What the runner makes of a lesson: every reason it would refuse it, what it would run but a
// learner would stumble on, and the records it reads.
struct CheckedLesson {
    std::vector<LessonProblem> problems;
    // Questions whose answers are not four different texts or have a blank one, and sound names
    // that name no file: the runner runs them all the same.
    std::vector<LessonProblem> warnings;
    // The header and the question records it names, as far as they could be read.
    std::vector<LessonRecord> records;
    // Whether the header and every question record it names could be read.
    bool allRead = false;
    // Control characters in its slots, which the editor refuses in a lesson file: the runner runs it
    // all the same, as it always has, but the lesson cannot be edited.
    std::vector<LessonProblem> editorRefusals{};

    bool runs() const { return problems.empty(); }
    bool editable() const { return runs() && editorRefusals.empty(); }
    int questionCount() const { return records.empty() ? 0 : int(records.size()) - 1; }
};

// Reads record n (from 1): 0, an errno value or kPastEndOfFile.
using RecordReader = std::function<int(int recordNumber, LessonRecord& into)>;

// Reads the header and exactly the question records it names, as the runner does, and finds every
// rule they break, and apart from those every control character the editor refuses in them. Sound names are
// looked up from soundFolder, and not at all without one.
CheckedLesson checkLesson(const RecordReader& read, const std::optional<QString>& soundFolder = std::nullopt);
// Whether the check of a file also looks its sound names up beside it, for the warnings: the
// runner, which shows no warnings, need not list the lesson's folder.
enum class SoundNames { LookedUp, NotLookedUp };
CheckedLesson checkLessonFile(const QString& path, FileOps& ops,
                              SoundNames soundNames = SoundNames::LookedUp);

// The one message for a file, or a record of it, that the system would not give: "cannot be
// read: " and errorText(error).
QString cannotBeRead(int error);

// "1 question", "12 questions".
QString questionsText(int count);

// "file:record:field: message" as compilers report; a reason about the whole file leaves out the
// record and the field, one about a whole record the field.
QString problemLine(const QString& fileName, const LessonProblem& problem);

} // namespace lesson
