#include "editor/spellingsuggestion.h"

#include "common/lessonrecord.h"
#include "editor/lessoneditor.h"

#include <utility>

namespace editor {

using namespace lesson;

SpellingSuggestion::SpellingSuggestion(QString dictionaryFolder, const QLocale& locale)
    : m_folder(std::move(dictionaryFolder)),
      m_language(
          lessontool::spellingLanguageNamed(QLocale::languageToCode(locale.language(), QLocale::ISO639Part1))
              .value_or(lessontool::SpellingLanguage::English))
{
}

SpellingSuggestion::Outcome SpellingSuggestion::suggest(LessonEditor& editor)
{
    const qint64 shown = editor.state().RecordNumber;
    if (shown < 2 || editor.boxText(CorrectAnswer - 1).trimmed().isEmpty())
        return Outcome::NothingToFill;
    if (!m_words) {
        auto read = lessontool::HunspellDictionary::open(m_language, m_folder);
        if (!read) {
            m_problem = read.error();
            return Outcome::NoDictionary;
        }
        m_words = std::move(*read);
    }
    // What the boxes hold is saved first, so that the change holds the author's typing and Undo
    // takes back the suggestion alone.
    editor.showRecord(shown);
    LessonRecord record;
    if (editor.readRecord(shown, record) != 0)
        return Outcome::NothingToFill;
    const auto spellings =
        lessontool::misspellingsOf(record.text(CorrectAnswer), m_language, *m_words, m_draw++);
    if (spellings.empty())
        return Outcome::NothingToFill;
    const int wrongSlots[] = {WrongAnswer1, WrongAnswer2, WrongAnswer3};
    for (size_t k = 0; k < std::size(wrongSlots); ++k)
        record.setText(wrongSlots[k], k < spellings.size() ? spellings[k].text : QString());
    return editor.changeRecords(shown, {record}) ? Outcome::Filled : Outcome::NothingToFill;
}

} // namespace editor
