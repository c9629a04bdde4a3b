#include "editor/lessoneditor.h"

#include "common/codepage.h"
#include "editor/compaction.h"
#include "editor/fileerrors.h"
#include "editor/headerrules.h"
#include "editor/messages.h"
#include "editor/opendatafile.h"
#include "editor/soundcheck.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <limits>
#include <sys/types.h>
#include <utility>

using namespace lesson;

namespace editor {
namespace {

// One more record must still have an offset that the file system can address.
constexpr long long kMostRecords = std::numeric_limits<off_t>::max() / kRecordLength - 1;

} // namespace

LessonEditor::LessonEditor(FileSystem& files, common::Prompts& prompts)
    : m_files(files), m_prompts(prompts), m_layout(startLayout()),
      m_dialogFileName(texts::openDialogFileName())
{
}

Outcome LessonEditor::openFile(std::optional<QString> given)
{
    if (m_state.RecordsInFile > 0) {
        if (!succeeded([this] { return StoreRecord(); }))
            return Outcome::Stay;
        CompactFile();
        closeLesson();
    }
    for (;;) {
        const std::optional<QString> chosen =
            given ? std::exchange(given, std::nullopt) : m_prompts.openFile(openDialogRequest());
        if (!chosen)
            return Outcome::EndProgram;
        m_dialogFileName = *chosen;
        m_state.LessonPath = *chosen;
        m_state.WorkingFolder = QFileInfo(*chosen).absolutePath();
        QDir::setCurrent(m_state.WorkingFolder);
        m_state.LessonHandle = OpenDataFile(m_files, m_prompts, m_state.LessonPath, MissingFile::AskFirst);
        if (!m_state.LessonHandle)
            continue;

        // A file with bytes in it but not one whole record is something else, and so is one with
        // more records than the editor can number: leave it alone.
        const common::Result<long long> length = m_state.LessonHandle->size();
        if (length && ((*length > 0 && *length < kRecordLength) || *length / kRecordLength > kMostRecords)) {
            closeLesson();
            m_prompts.message(texts::notALessonFile(), texts::programTitle(), common::Buttons::Ok,
                              common::Icon::Warning);
            continue;
        }
        const int error = InitRecords();
        if (error != 0) {
            closeLesson();
            m_prompts.message(texts::cannotOpen(errorText(error)), texts::programTitle(), common::Buttons::Ok,
                              common::Icon::None);
            return Outcome::EndProgram;
        }
        m_recordButtonsEnabled = true;
        m_state.Dirty = false;
        return Outcome::Stay;
    }
}

bool LessonEditor::exitEditor()
{
    if (m_state.Dirty && !succeeded([this] { return StoreRecord(); }))
        return false;
    CompactFile();
    closeLesson();
    return true;
}

void LessonEditor::previousRecord()
{
    if (!m_state.LessonHandle || !succeeded([this] { return StoreRecord(); }))
        return;
    const qint64 shown = m_state.RecordNumber;
    if (m_state.RecordNumber == 1)
        m_prompts.message(texts::noRecordsBefore(), texts::programTitle(), common::Buttons::Ok,
                          common::Icon::None);
    else
        --m_state.RecordNumber;
    showRecordInsteadOf(shown);
}

void LessonEditor::nextRecord()
{
    if (!m_state.LessonHandle || !succeeded([this] { return StoreRecord(); }))
        return;
    const qint64 shown = m_state.RecordNumber;
    if (m_state.RecordNumber == m_state.RecordsInFile)
        m_prompts.message(texts::noRecordsAfter(m_state.RecordsInFile), texts::programTitle(),
                          common::Buttons::Ok, common::Icon::None);
    else
        ++m_state.RecordNumber;
    showRecordInsteadOf(shown);
    m_state.Dirty = false;
}

void LessonEditor::addRecord()
{
    if (!m_state.LessonHandle || !succeeded([this] { return StoreRecord(); }))
        return;
    // The blank record goes to the file before anything leaves the boxes, so that a failed write
    // keeps the author on the record shown with all of it still there.
    if (!succeeded([this] { return m_state.LessonHandle->write(m_state.RecordsInFile + 1, LessonRecord()); }))
        return;
    const qint64 shown = m_state.RecordNumber;
    ++m_state.RecordsInFile;
    m_state.RecordNumber = m_state.RecordsInFile;
    showRecordInsteadOf(shown);
}

Outcome LessonEditor::deleteRecord()
{
    if (!m_state.LessonHandle)
        return Outcome::Stay;
    if (m_state.RecordsInFile == 1) {
        if (m_prompts.message(texts::deleteLastRecordWarning(), texts::deleteLastRecordTitle(),
                              common::Buttons::OkCancel, common::Icon::Information) != common::Answer::Ok)
            return Outcome::Stay;
        closeLesson();
        // The program ends either way; a lesson that could not be deleted is still whole.
        m_files.remove(m_state.LessonPath);
        return Outcome::EndProgram;
    }
    RecordDeletion deletion{m_state.RecordsInFile, m_state.RecordNumber};
    succeeded([this, &deletion] {
        return deleteLessonRecord(m_files, *m_state.LessonHandle, m_state.LessonPath, deletion);
    });
    if (deletion.removed) {
        --m_state.RecordsInFile;
        m_state.RecordNumber = std::min(m_state.RecordNumber, m_state.RecordsInFile);
    }
    // What the file now holds at that place, moved or not.
    succeeded([this] { return ShowRecord(); });
    return Outcome::Stay;
}

void LessonEditor::changeBox(int box, const QString& text)
{
    setBox(box, text);
}

bool LessonEditor::takeFocusRequest()
{
    return std::exchange(m_focusRequested, false);
}

void LessonEditor::setBox(int box, const QString& text)
{
    QString& shown = m_boxes[size_t(box)];
    if (shown == text)
        return;
    shown = text;
    m_state.Dirty = true;
}

int LessonEditor::ShowRecord()
{
    if (!m_state.LessonHandle)
        return 0;
    LessonRecord record;
    const int error = m_state.LessonHandle->read(m_state.RecordNumber, record);
    if (error != 0)
        return error;
    for (int box = 0; box < kFieldBoxCount; ++box)
        setBox(box, shownLineBreaks(record.text(box + 1)));
    ReadFieldBoxes();
    m_state.SavedRecord = m_state.RecordBuffer;
    ApplyRecordLayout();
    m_focusRequested = true;
    return 0;
}

void LessonEditor::ReadFieldBoxes()
{
    // Box b holds slot b + 1: each text, then the sound file that belongs to it.
    for (int box = 0; box < kQuestionNumberBox; box += 2) {
        const int textSlot = box + 1;
        const int soundSlot = box + 2;
        m_state.RecordBuffer.setText(textSlot, storedLineBreaks(m_boxes[size_t(box)]));
        m_state.RecordBuffer.setText(soundSlot, storedLineBreaks(m_boxes[size_t(box + 1)]));
        // In the header the second slot is the font size, not a sound file.
        if (soundSlot != FontSize || m_state.RecordNumber != 1)
            checkSoundFile(soundSlot, box + 1);
    }
    m_state.RecordBuffer.setText(kSlotCount, m_boxes[kQuestionNumberBox]);
}

void LessonEditor::checkSoundFile(int slot, int box)
{
    // Only the box is emptied: the slot keeps the name until the record is next saved.
    if (!leadsToSoundFile(m_state.RecordBuffer.text(slot), m_state.WorkingFolder))
        setBox(box, QString());
}

int LessonEditor::StoreRecord()
{
    if (!m_state.LessonHandle)
        return 0;
    ReadFieldBoxes();
    LessonRecord& buffer = m_state.RecordBuffer;
    const LessonRecord& saved = m_state.SavedRecord;
    // The first two slots are compared before the header rules, so that a large font size already in
    // the file is not rewritten merely because the author looked at the header; the rest after them,
    // so that a TotalQuestions made "1" is always written.
    bool changed = !buffer.slotEquals(saved, 1) || !buffer.slotEquals(saved, 2);
    if (m_state.RecordNumber == 1)
        m_state.FontSizeText = applyHeaderRules(buffer);
    for (int slot = 3; slot <= kSlotCount; ++slot)
        changed = changed || !buffer.slotEquals(saved, slot);
    return changed ? m_state.LessonHandle->write(m_state.RecordNumber, buffer) : 0;
}

int LessonEditor::InitRecords()
{
    const common::Result<long long> length = m_state.LessonHandle->size();
    if (!length)
        return length.error();
    m_state.RecordsInFile = *length / kRecordLength;
    m_state.RecordNumber = 1;
    if (m_state.RecordsInFile == 0) {
        // A new lesson starts as one blank header record. One that could not be written whole
        // leaves the file empty again, which the next open takes for a new lesson, not for
        // something that is not a lesson.
        const int error = m_state.LessonHandle->write(1, LessonRecord());
        if (error != 0) {
            m_state.LessonHandle->truncateToRecords(0);
            return error;
        }
        m_state.RecordsInFile = 1;
    }
    return ShowRecord();
}

void LessonEditor::CompactFile()
{
    if (!m_state.LessonHandle)
        return;
    succeeded([this] { return compactLesson(*m_state.LessonHandle, m_state.RecordsInFile); });
}

void LessonEditor::ApplyRecordLayout()
{
    m_layout.caption = texts::recordCaption(m_state.LessonPath, m_state.RecordNumber, m_state.RecordsInFile);
    if (m_state.RecordNumber == 1) {
        applyHeaderLayout(m_layout);
        return;
    }
    applyQuestionLayout(m_layout, m_state.FontSizeText.toDouble());
    // Always the record's position: after a deletion it differs from the stored number until saved.
    setBox(kQuestionNumberBox, QString::number(m_state.RecordNumber - 1));
}

void LessonEditor::showRecordInsteadOf(qint64 shownNumber)
{
    if (!succeeded([this] { return ShowRecord(); }))
        m_state.RecordNumber = shownNumber;
}

bool LessonEditor::succeeded(const std::function<int()>& action)
{
    return retryingFileErrors(m_prompts, UnknownErrors::Described, action);
}

void LessonEditor::closeLesson()
{
    m_state.LessonHandle.reset();
    m_state.RecordsInFile = 0;
    m_state.RecordNumber = 0;
}

common::OpenFileRequest LessonEditor::openDialogRequest() const
{
    // Lessons are looked for first in the author's home folder.
    return {texts::openDialogTitle(), texts::openDialogFilters(), QDir::homePath(), m_dialogFileName};
}

} // namespace editor
