#pragma once

#include "lessontool/hunspelldictionary.h"
#include "lessontool/misspellings.h"

#include <QLocale>
#include <QString>

#include <memory>

namespace editor {

class LessonEditor;

// Suggest: the three wrong answers of the question shown, made from its correct answer by the same
// rules as quizlesson spelling, in the language of the desktop. The dictionary is read on the first
// suggestion and kept; each suggestion after it draws other spellings.
class SpellingSuggestion {
public:
    SpellingSuggestion(QString dictionaryFolder, const QLocale& locale);

    enum class Outcome { Filled, NothingToFill, NoDictionary };
    // Filled: the wrong answers were written as one change that Undo takes back (blank where fewer
    // could be made). NothingToFill: the header is shown, the correct answer is blank or no spelling
    // could be made. NoDictionary: problem() says which is missing.
    Outcome suggest(LessonEditor& editor);
    const QString& problem() const { return m_problem; }

private:
    QString m_folder;
    lessontool::SpellingLanguage m_language;
    std::unique_ptr<lessontool::Dictionary> m_words;
    QString m_problem;
    quint32 m_draw = 0;
};

} // namespace editor
