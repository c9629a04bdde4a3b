#pragma once

#include <QString>
#include <QTextStream>

#include <optional>
#include <vector>

namespace lesson {
class FileOps;
}

namespace lessontool {

enum class SpokenText { Question, Answer };

struct SpeakOptions {
    SpokenText say = SpokenText::Question;
    QString voice; // the synthesiser's own when empty
    std::optional<int> wordsPerMinute;
    bool force = false; // speak anew where the sound slot already names a file
    // What question k + 1 says instead of its slot's text, where given and not empty: a spelling
    // test's word with its sentence.
    std::vector<QString> instead;
};

// Speaks each question's text into a WAV file and names it in the question's sound slot; the
// lesson is rewritten only when every file was made. Files are written through ops. 0, or 1 with
// the reasons written to err, or 3 when the files are in place but a folder was not flushed.
int speakLesson(lesson::FileOps& ops, const QString& lessonPath, const SpeakOptions& options,
                QTextStream& out, QTextStream& err);

// The synthesiser's voices, one a line: identifier, language, name. 1 without the synthesiser.
int listVoices(QTextStream& out, QTextStream& err);

} // namespace lessontool
