#pragma once

#include <QString>
#include <QTextStream>

#include <optional>

namespace lessontool {

enum class SpokenText { Question, Answer };

struct SpeakOptions {
    SpokenText say = SpokenText::Question;
    QString voice; // the synthesiser's own when empty
    std::optional<int> wordsPerMinute;
    bool force = false; // speak anew where the sound slot already names a file
};

// The folder beside the lesson that holds its spoken words, named after the lesson within the
// room a sound slot leaves: the name itself, in lower case, when it is of letters, digits, '-'
// and '_' alone and short enough, otherwise its first letters and a hash of the whole name, so
// that two lessons in one folder do not share one.
QString soundFolderName(const QString& lessonPath);

// What the question's sound slot says for question n (from 1): "SPELLING\07.WAV", as the lesson's
// Windows authors wrote them; the file on disk is "spelling/07.wav", found without regard to case.
QString soundSlotName(const QString& folderName, int question);

// Speaks each question's text into a WAV file and names it in the question's sound slot; the
// lesson is rewritten only when every file was made. 0, or 1 with the reasons written to err.
int speakLesson(const QString& lessonPath, const SpeakOptions& options, QTextStream& out, QTextStream& err);

// The synthesiser's voices, one a line: identifier, language, name. 1 without the synthesiser.
int listVoices(QTextStream& out, QTextStream& err);

} // namespace lessontool
