#include "editor/lessoneditor.h"

#include "common/codepage.h"
#include "common/filename.h"
#include "editor/compaction.h"
#include "editor/fileerrors.h"
#include "editor/headerrules.h"
#include "editor/lessonbytes.h"
#include "editor/opendatafile.h"
#include "editor/replacementfiles.h"
#include "editor/soundcheck.h"
#include "editor/texts.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <sys/stat.h>
#include <sys/types.h>
#include <utility>

using namespace lesson;

namespace editor {
namespace {

// One more record must still have an offset that the file system can address.
constexpr long long kMostRecords = std::numeric_limits<off_t>::max() / kRecordLength - 1;

} // namespace

LessonEditor::LessonEditor(lesson::FileOps& ops, common::Prompts& prompts)
    : m_ops(ops), m_prompts(prompts), m_layout(startLayout()), m_dialogFileName(texts::openDialogFileName())
{
}

Outcome LessonEditor::openFile(std::optional<QString> given)
{
    if (m_state.RecordsInFile > 0) {
        // A lesson left to the other program that changed it has nothing more to save; one whose
        // author's version could not be kept stays open.
        if (!StoreRecord(Then::Leave) && m_state.LessonHandle)
            return Outcome::Stay;
        if (CompactFile(Then::Leave) == Change::ChangedElsewhere && m_state.LessonHandle)
            return Outcome::Stay;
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
        struct stat info {};
        const bool existed = m_ops.stat(lesson::pathBytes(m_state.LessonPath).constData(), &info) == 0;
        m_state.LessonHandle = OpenDataFile(m_ops, m_prompts, m_state.LessonPath, MissingFile::AskFirst);
        if (!m_state.LessonHandle)
            continue;
        if (!takenAsLesson(existed)) {
            closeLesson();
            continue;
        }
        const int error = InitRecords();
        if (error != 0) {
            closeLesson();
            m_prompts.message(texts::cannotOpen(errorText(error)), texts::programTitle(), common::Buttons::Ok,
                              common::Icon::None);
            return Outcome::EndProgram;
        }
        // A new lesson that an editor killed had named but not yet put in place goes now.
        removeLeftoverReplacements(m_ops, m_state.WorkingFolder);
        m_recordButtonsEnabled = true;
        m_state.Dirty = false;
        return Outcome::Stay;
    }
}

bool LessonEditor::takenAsLesson(bool existed)
{
    const common::Result<long long> length = m_state.LessonHandle->size();
    if (!length)
        return true; // the first read says why
    const long long records = *length / kRecordLength;
    const long long part = *length % kRecordLength;
    bool lessonBytes = records > 0 || part == 0;
    // One with more records than the editor can number is not a lesson either.
    lessonBytes = lessonBytes && records <= kMostRecords;
    const auto scan = [&] {
        const common::Result<bool> only = holdsOnlyLessonBytes(*m_state.LessonHandle, records);
        lessonBytes = only && *only;
        return only ? 0 : only.error();
    };
    if (lessonBytes && !succeeded(scan))
        return false;
    if (!lessonBytes) {
        m_prompts.message(texts::notALessonFile(), texts::programTitle(), common::Buttons::Ok,
                          common::Icon::Warning);
        return false;
    }
    // A new lesson is written into the file at once: an empty file that was already there is the
    // author's to give.
    if (*length == 0 && existed &&
        m_prompts.message(texts::emptyFileQuestion(m_state.LessonPath), texts::emptyFileTitle(),
                          common::Buttons::YesNo, common::Icon::None) != common::Answer::Yes)
        return false;
    if (part == 0)
        return true;
    if (m_prompts.message(texts::partRecordQuestion(m_state.LessonPath, part), texts::partRecordTitle(),
                          common::Buttons::YesNo, common::Icon::Warning) != common::Answer::Yes)
        return false;
    return succeeded([&] {
        if (const int error = atItsName())
            return error;
        const int error = m_state.LessonHandle->truncateToRecords(records);
        return error != 0 ? error : m_state.LessonHandle->flush();
    });
}

bool LessonEditor::exitEditor()
{
    // A lesson left to the other program that changed it has nothing more to save; one whose
    // author's version could not be kept stays open.
    if (m_state.Dirty && !StoreRecord(Then::Leave) && m_state.LessonHandle)
        return false;
    if (CompactFile(Then::Leave) == Change::ChangedElsewhere && m_state.LessonHandle)
        return false;
    closeLesson();
    return true;
}

void LessonEditor::previousRecord()
{
    if (!m_state.LessonHandle || !StoreRecord(Then::Reopen))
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
    if (!m_state.LessonHandle || !StoreRecord(Then::Reopen))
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
    if (!m_state.LessonHandle || !StoreRecord(Then::Reopen, Appending::Blank))
        return;
    // The blank record goes to the file before anything leaves the boxes, so that a failed write
    // keeps the author on the record shown with all of it still there.
    const AuthorsVersion version{.records = m_state.RecordsInFile, .blankAdded = true};
    const LessonRecord blank = blankQuestion(m_state.RecordsInFile + 1);
    const auto append = [this, &blank] {
        if (const int error = atItsName())
            return error;
        return m_state.LessonHandle->write(m_state.RecordsInFile + 1, blank);
    };
    if (changed(version, Then::Reopen, append) != Change::Made)
        return;
    const qint64 shown = m_state.RecordNumber;
    m_history.add(
        {{m_state.RecordsInFile, {}, shown, {}},
         {m_state.RecordsInFile + 1, {{m_state.RecordsInFile + 1, blank}}, m_state.RecordsInFile + 1, {}}});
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
        // The program ends either way; a lesson that could not be deleted is still whole, and one
        // that another program put at the name is not the author's to delete.
        if (atItsName() == 0)
            m_ops.unlink(lesson::pathBytes(m_state.LessonPath).constData());
        closeLesson();
        return Outcome::EndProgram;
    }
    // Only the record deleted and its place, for its undo: the later ones move, and stay in the file.
    const auto deleted = readRecords(m_state.RecordNumber, m_state.RecordNumber);
    if (!deleted)
        return Outcome::Stay;
    RecordDeletion deletion{m_state.RecordsInFile, m_state.RecordNumber};
    const AuthorsVersion version{.records = m_state.RecordsInFile, .deletedNumber = m_state.RecordNumber};
    const auto remove = [this, &deletion] {
        return deleteLessonRecord(*m_state.LessonHandle, m_state.LessonPath, deletion);
    };
    // Changed elsewhere, the lesson shown is the one the author chose to go on with.
    if (changed(version, Then::Reopen, remove) == Change::ChangedElsewhere)
        return Outcome::Stay;
    if (deletion.removed) {
        const qint64 at = m_state.RecordNumber;
        const qint64 later = m_state.RecordsInFile - at;
        RecordChange change{{m_state.RecordsInFile, *deleted, at, {{1, at - 1, 1}, {at, later, at + 1}}}, {}};
        --m_state.RecordsInFile;
        m_state.RecordNumber = std::min(m_state.RecordNumber, m_state.RecordsInFile);
        change.after = {
            m_state.RecordsInFile, {}, m_state.RecordNumber, {{1, at - 1, 1}, {at + 1, later, at}}};
        m_history.add(std::move(change));
    }
    // What the file now holds at that place, moved or not.
    succeeded([this] { return ShowRecord(); });
    return Outcome::Stay;
}

void LessonEditor::changeBox(int box, const QString& text)
{
    setBox(box, text);
    m_typed = true;
    // What the last save changed is news only until the author types again.
    m_savedRuleChanges.clear();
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
    const int error = readAsLeft(m_state.RecordNumber, record);
    if (error != 0)
        return error;
    for (int box = 0; box < kFieldBoxCount; ++box)
        setBox(box, shownLineBreaks(record.text(box + 1)));
    gatherRecordFromBoxes();
    m_state.SavedRecord = m_state.RecordBuffer;
    m_typed = false;
    ApplyRecordLayout();
    m_focusRequested = true;
    return 0;
}

void LessonEditor::gatherRecordFromBoxes()
{
    // Box b holds slot b + 1: each text, then the sound file that belongs to it.
    for (int box = 0; box < kQuestionNumberBox; box += 2) {
        const int textSlot = box + 1;
        const int soundSlot = box + 2;
        m_state.RecordBuffer.setText(textSlot,
                                     storedLineBreaks(withoutControlCharacters(m_boxes[size_t(box)])));
        m_state.RecordBuffer.setText(soundSlot,
                                     storedLineBreaks(withoutControlCharacters(m_boxes[size_t(box + 1)])));
        // In the header the second slot is the font size, not a sound file.
        if (soundSlot != FontSize || m_state.RecordNumber != 1)
            checkSoundFile(soundSlot, box + 1);
    }
    m_state.RecordBuffer.setText(kSlotCount, withoutControlCharacters(m_boxes[kQuestionNumberBox]));
}

void LessonEditor::checkSoundFile(int slot, int box)
{
    // Only the box is emptied: the slot keeps the name until the record is next saved.
    if (!leadsToSoundFile(m_state.RecordBuffer.text(slot), m_state.WorkingFolder))
        setBox(box, QString());
}

LessonEditor::Stored LessonEditor::storedFromBoxes() const
{
    Stored stored{m_state.SavedRecord, {}, false};
    LessonRecord& record = stored.record;
    for (int box = 0; box < kQuestionNumberBox; ++box)
        record.setText(box + 1, storedLineBreaks(withoutControlCharacters(m_boxes[size_t(box)])));
    record.setText(kSlotCount, withoutControlCharacters(m_boxes[kQuestionNumberBox]));
    const LessonRecord& saved = m_state.SavedRecord;
    // The first two slots are compared before the header rules, so that a large font size already in
    // the file is not rewritten merely because the author looked at the header; the rest after them,
    // so that a TotalQuestions made "1" is always written.
    stored.changed = !record.slotEquals(saved, 1) || !record.slotEquals(saved, 2);
    const bool typed = !(record == saved);
    if (m_state.RecordNumber == 1)
        stored.rules = applyHeaderRules(record, m_state.RecordsInFile - 1);
    for (int slot = 3; slot <= kSlotCount; ++slot)
        stored.changed = stored.changed || !record.slotEquals(saved, slot);
    // A value in the file that is not rewritten is not changed by the rules either.
    if (!typed && !stored.changed)
        stored.rules.changes.clear();
    return stored;
}

lesson::CheckedLesson LessonEditor::checkAsStored() const
{
    if (!m_state.LessonHandle)
        return {};
    const Stored stored = storedFromBoxes();
    return checkLesson(
        [&](int recordNumber, LessonRecord& into) {
            if (stored.changed && recordNumber == m_state.RecordNumber) {
                into = stored.record;
                return 0;
            }
            return readAsLeft(recordNumber, into);
        },
        m_state.WorkingFolder);
}

QStringList LessonEditor::ruleChanges() const
{
    if (m_state.RecordNumber != 1)
        return m_savedRuleChanges;
    const QStringList typed = storedFromBoxes().rules.changes;
    return typed.isEmpty() ? m_savedRuleChanges : typed;
}

std::optional<qint64> LessonEditor::totalToSet() const
{
    if (!m_state.LessonHandle)
        return std::nullopt;
    LessonRecord header;
    if (m_state.RecordNumber == 1)
        header = storedFromBoxes().record;
    else if (readAsLeft(1, header) != 0)
        return std::nullopt;
    const qint64 questions = std::min(m_state.RecordsInFile - 1, kMostTotal);
    if (questions < 1 || header.text(TotalQuestions) == QString::number(questions))
        return std::nullopt;
    return questions;
}

void LessonEditor::setTotalToQuestions()
{
    const std::optional<qint64> total = totalToSet();
    if (!total)
        return;
    if (m_state.RecordNumber == 1) {
        setBox(kQuestionNumberBox, QString::number(*total));
        StoreRecord(Then::Reopen);
        return;
    }
    LessonRecord header;
    if (!succeeded([&] { return readAsLeft(1, header); }))
        return;
    header.setText(TotalQuestions, QString::number(*total));
    const AuthorsVersion version{.records = m_state.RecordsInFile, .changedNumber = 1, .changed = header};
    changed(version, Then::Reopen, [&] {
        if (const int error = atItsName())
            return error;
        return m_state.LessonHandle->write(1, header);
    });
}

bool LessonEditor::StoreRecord(Then then, Appending appending)
{
    if (!m_state.LessonHandle)
        return true;
    gatherRecordFromBoxes();
    const Stored stored = storedFromBoxes();
    m_state.RecordBuffer = stored.record;
    if (m_state.RecordNumber == 1) {
        m_state.FontSizeText = stored.rules.questionPoints;
        m_savedRuleChanges = stored.rules.changes;
    } else {
        m_savedRuleChanges.clear();
    }
    if (!stored.changed)
        return true;
    const AuthorsVersion version{.records = m_state.RecordsInFile,
                                 .changedNumber = m_state.RecordNumber,
                                 .changed = stored.record,
                                 .blankAdded = appending == Appending::Blank};
    LessonRecord before;
    const bool made = this->changed(version, then, [this, &before] {
        if (const int error = atItsName())
            return error;
        if (const int error = m_state.LessonHandle->read(m_state.RecordNumber, before))
            return error;
        return m_state.LessonHandle->write(m_state.RecordNumber, m_state.RecordBuffer);
    }) == Change::Made;
    if (made) {
        const qint64 n = m_state.RecordNumber;
        m_history.add({{m_state.RecordsInFile, {{n, before}}, n, {}},
                       {m_state.RecordsInFile, {{n, m_state.RecordBuffer}}, n, {}}});
    }
    return made;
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
    // The lesson as the author goes on from it.
    if (const int error = m_image.readFrom(*m_state.LessonHandle))
        return error;
    return ShowRecord();
}

LessonEditor::Change LessonEditor::CompactFile(Then then)
{
    if (!m_state.LessonHandle)
        return Change::Made;
    return changed({.records = m_state.RecordsInFile}, then, [this] {
        if (const int error = atItsName())
            return error;
        return compactLesson(*m_state.LessonHandle, m_state.RecordsInFile);
    });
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

LessonEditor::Change LessonEditor::changed(const AuthorsVersion& version, Then then,
                                           const std::function<int()>& change)
{
    bool elsewhere = false;
    const std::optional<FileStamp> before = m_state.LessonHandle->left();
    const bool done = succeeded([&] {
        int error = change();
        // Only touched, or written with the bytes it held, the lesson is still the author's.
        if (error == kNotAtItsName && atItsName() == 0)
            error = change();
        elsewhere = error == kNotAtItsName;
        return elsewhere ? 0 : error;
    });
    if (!elsewhere) {
        keepImageInStep(version, done, before);
        return done ? Change::Made : Change::Failed;
    }
    keepNothingLost(version, then);
    return Change::ChangedElsewhere;
}

void LessonEditor::keepImageInStep(const AuthorsVersion& version, bool made,
                                   const std::optional<FileStamp>& before)
{
    LessonFile& file = *m_state.LessonHandle;
    // A replacement that the change put at the name is taken as this editor's own: the rename gave
    // it a new change time, after its last flush.
    if (before && file.left() && !file.left()->sameFileAs(*before))
        file.markAsLeft();
    if (file.left() == before)
        return;
    // A command that writes one record says which in its version (an Add's blank, after a save of
    // the record shown, comes in a change of its own); any other change is read back.
    bool inStep = made && (version.changedNumber != 0 || version.blankAdded);
    if (inStep)
        m_image.write(version.changedNumber != 0 ? version.changedNumber : version.records + 1,
                      version.changedNumber != 0 ? version.changed : blankQuestion(version.records + 1));
    // The size tells a change that wrote more than its version says.
    inStep = inStep && file.left() && file.left()->size == m_image.size();
    if (!inStep)
        m_image.readFrom(file);
}

int LessonEditor::atItsName()
{
    LessonFile& file = *m_state.LessonHandle;
    const int error = file.isAt(m_state.LessonPath);
    if (error != kNotAtItsName)
        return error;
    // Touched, or written with the very bytes it held, the lesson has not changed.
    struct stat named {};
    if (m_ops.stat(lesson::pathBytes(m_state.LessonPath).constData(), &named) != 0 || !file.left() ||
        !FileStamp::of(named).sameFileAs(*file.left()))
        return error;
    const common::Result<bool> same = m_image.matches(file);
    if (!same || !*same)
        return error;
    file.markAsLeft();
    return 0;
}

void LessonEditor::keepNothingLost(const AuthorsVersion& version, Then then)
{
    // With nothing at the name, the author's version goes back under it: no one else's file is there
    // to lose. Otherwise the author chooses between the two, and neither is written over.
    struct stat info {};
    const bool nameLeadsNowhere =
        m_ops.stat(lesson::pathBytes(m_state.LessonPath).constData(), &info) != 0 && errno == ENOENT;
    bool keep = true;
    if (nameLeadsNowhere) {
        m_prompts.message(texts::movedAway(m_state.LessonPath), texts::changedElsewhereTitle(),
                          common::Buttons::Ok, common::Icon::Warning);
    } else {
        const QString kept = freeKeptName(m_ops, m_state.LessonPath);
        const QString question =
            then == Then::Leave ? texts::changedElsewhereOnLeaving(kept) : texts::changedElsewhere(kept);
        keep = m_prompts.message(question, texts::changedElsewhereTitle(), common::Buttons::YesNo,
                                 common::Icon::Warning) == common::Answer::Yes;
    }
    QString reopened = m_state.LessonPath;
    if (keep) {
        const auto write = [&] {
            const common::Result<QString> name = keepAuthorsVersion(
                *m_state.LessonHandle, m_image, m_state.LessonPath, version, nameLeadsNowhere);
            if (name)
                reopened = *name;
            return name ? 0 : name.error();
        };
        // Not kept: the editor still holds the author's version, and the next command asks again.
        if (!succeeded(write))
            return;
    }
    if (then == Then::Leave) {
        closeLesson();
        return;
    }
    // The kept version goes on with the author's undo history, and the change just kept in it is
    // the latest step; the other program's lesson starts a history of its own.
    RecordHistory history;
    if (keep) {
        history = std::exchange(m_history, RecordHistory());
        for (RecordChange& step : historyOf(version, m_image, m_state.RecordNumber))
            history.add(std::move(step));
    }
    reopen(reopened, std::move(history));
}

bool LessonEditor::changedOnDisk()
{
    if (!m_state.LessonHandle || atItsName() != kNotAtItsName)
        return false;
    const Stored stored = storedFromBoxes();
    AuthorsVersion version{.records = m_state.RecordsInFile};
    if (stored.changed) {
        version.changedNumber = m_state.RecordNumber;
        version.changed = stored.record;
    }
    keepNothingLost(version, Then::Reopen);
    return true;
}

void LessonEditor::reopen(const QString& path, RecordHistory history)
{
    const qint64 shown = m_state.RecordNumber;
    closeLesson();
    m_recordButtonsEnabled = false;
    m_state.LessonPath = path;
    m_state.WorkingFolder = QFileInfo(path).absolutePath();
    m_dialogFileName = path;
    m_state.LessonHandle = OpenDataFile(m_ops, m_prompts, path, MissingFile::AskFirst);
    if (!m_state.LessonHandle)
        return;
    if (!takenAsLesson(true) || !succeeded([this] { return InitRecords(); })) {
        closeLesson();
        return;
    }
    m_history = std::move(history);
    m_recordButtonsEnabled = true;
    if (shown > 1 && m_state.RecordsInFile > 1) {
        m_state.RecordNumber = std::min<qint64>(shown, m_state.RecordsInFile);
        showRecordInsteadOf(1);
    }
    m_state.Dirty = false;
}

void LessonEditor::undo()
{
    // What the author typed is a change of its own, to be taken back first; a question number set
    // to its place is not, and goes with the record shown.
    if (!m_state.LessonHandle || (m_typed && !StoreRecord(Then::Reopen)) || !m_history.canUndo())
        return;
    if (apply(m_history.nextUndo().before))
        m_history.undone();
}

void LessonEditor::redo()
{
    if (!m_state.LessonHandle || !StoreRecord(Then::Reopen) || !m_history.canRedo())
        return;
    if (apply(m_history.nextRedo().after))
        m_history.redone();
}

void LessonEditor::moveQuestion(int by)
{
    const qint64 from = m_state.RecordNumber;
    const qint64 to = from + by;
    if (!m_state.LessonHandle || from < 2 || to < 2 || to > m_state.RecordsInFile ||
        !StoreRecord(Then::Reopen))
        return;
    const auto records = readRecords(std::min(from, to), std::max(from, to));
    if (!records)
        return;
    RecordChange change{{m_state.RecordsInFile, *records, from, {}},
                        {m_state.RecordsInFile, *records, to, {}}};
    // The two swap places; each takes the number of its new place.
    auto& first = change.after.written.front();
    auto& second = change.after.written.back();
    std::swap(first.second, second.second);
    first.second.setText(kSlotCount, QString::number(first.first - 1));
    second.second.setText(kSlotCount, QString::number(second.first - 1));
    if (apply(change.after))
        m_history.add(std::move(change));
}

void LessonEditor::insertQuestion()
{
    if (!m_state.LessonHandle || m_state.RecordsInFile >= kMostRecords || !StoreRecord(Then::Reopen))
        return;
    const qint64 at = m_state.RecordNumber + 1;
    const qint64 later = m_state.RecordsInFile - at + 1;
    // The later records take the numbers of their new places; undone, those that had the numbers of
    // their old places get them back, and only the others are kept as they were.
    std::vector<std::pair<qint64, LessonRecord>> numberedElsewhere;
    const bool read = succeeded([&] {
        common::Result<std::vector<std::pair<qint64, LessonRecord>>> found =
            recordsNumberedElsewhere(*m_state.LessonHandle, at, m_state.RecordsInFile);
        if (found)
            numberedElsewhere = std::move(*found);
        return found ? 0 : found.error();
    });
    if (!read)
        return;
    const LessonRecord blank = blankQuestion(at);
    RecordChange change{
        {m_state.RecordsInFile,
         std::move(numberedElsewhere),
         m_state.RecordNumber,
         {{1, at - 1, 1}, {at + 1, later, at, true}}},
        {m_state.RecordsInFile + 1, {{at, blank}}, at, {{1, at - 1, 1}, {at, later, at + 1, true}}}};
    if (apply(change.after))
        m_history.add(std::move(change));
}

int LessonEditor::readRecord(qint64 n, LessonRecord& into) const
{
    return m_state.LessonHandle ? readAsLeft(n, into) : kPastEndOfFile;
}

int LessonEditor::readAsLeft(qint64 n, LessonRecord& into) const
{
    if (n >= 1 && n <= m_image.records()) {
        into = m_image.record(n);
        return 0;
    }
    return m_state.LessonHandle->read(n, into);
}

bool LessonEditor::changeRecords(qint64 first, const std::vector<LessonRecord>& records)
{
    const qint64 last = first + qint64(records.size()) - 1;
    if (!m_state.LessonHandle || records.empty() || first < 2 || first > m_state.RecordsInFile + 1 ||
        last > kMostRecords || !StoreRecord(Then::Reopen))
        return false;
    const auto replaced = readRecords(first, std::min(last, m_state.RecordsInFile));
    if (!replaced)
        return false;
    // Either way the first row written is shown, so that the table's cursor goes back to it.
    RecordChange change{{m_state.RecordsInFile, *replaced, std::min(first, m_state.RecordsInFile), {}},
                        {std::max(m_state.RecordsInFile, last), {}, first, {}}};
    for (size_t i = 0; i < records.size(); ++i)
        change.after.written.emplace_back(first + qint64(i), records[i]);
    if (!apply(change.after))
        return false;
    m_history.add(std::move(change));
    return true;
}

bool LessonEditor::changeHeader(int slot, const QString& text)
{
    if (!m_state.LessonHandle || !StoreRecord(Then::Reopen))
        return false;
    const auto read = readRecords(1, 1);
    if (!read)
        return false;
    LessonRecord header = read->front().second;
    header.setText(slot, withoutControlCharacters(text));
    const HeaderRules rules = applyHeaderRules(header, m_state.RecordsInFile - 1);
    if (header == read->front().second)
        return false;
    RecordChange change{{m_state.RecordsInFile, *read, m_state.RecordNumber, {}},
                        {m_state.RecordsInFile, {{1, header}}, m_state.RecordNumber, {}}};
    if (!apply(change.after))
        return false;
    m_history.add(std::move(change));
    m_state.FontSizeText = rules.questionPoints;
    m_savedRuleChanges = rules.changes;
    return true;
}

void LessonEditor::showRecord(qint64 n)
{
    if (!m_state.LessonHandle || n < 1 || n > m_state.RecordsInFile || !StoreRecord(Then::Reopen))
        return;
    const qint64 shown = m_state.RecordNumber;
    m_state.RecordNumber = n;
    showRecordInsteadOf(shown);
}

bool LessonEditor::apply(const RecordChange::Side& side)
{
    bool refused = false;
    const bool made =
        changed({.records = m_state.RecordsInFile}, Then::Reopen, [&] {
            if (const int error = atItsName())
                return error;
            const int error = writeSide(*m_state.LessonHandle, m_state.LessonPath, side);
            refused = (error == EPERM || error == EMLINK) && !writtenInPlace(side, m_state.RecordsInFile);
            return refused ? 0 : error;
        }) == Change::Made;
    if (refused)
        m_prompts.message(texts::cannotRewriteLesson(m_state.LessonPath), texts::programTitle(),
                          common::Buttons::Ok, common::Icon::Warning);
    if (!made || refused) {
        // Nothing changed; the boxes show the record as the file holds it, whatever they held.
        if (m_state.LessonHandle)
            succeeded([this] { return ShowRecord(); });
        m_state.Dirty = false;
        return false;
    }
    m_state.RecordsInFile = side.records;
    m_state.RecordNumber = std::min(side.shown, side.records);
    succeeded([this] { return ShowRecord(); });
    m_state.Dirty = false;
    return true;
}

std::optional<std::vector<std::pair<qint64, LessonRecord>>> LessonEditor::readRecords(qint64 first,
                                                                                      qint64 last)
{
    std::vector<std::pair<qint64, LessonRecord>> records;
    // As the editor left them, for a change that another program's write must not put into the
    // history; the file is read only where the image lacks them.
    if (first >= 1 && last <= m_image.records()) {
        for (qint64 number = first; number <= last; ++number)
            records.emplace_back(number, m_image.record(number));
        return records;
    }
    const bool read = succeeded([&] {
        records.clear();
        if (last < first)
            return 0;
        // In one read: a Delete near the start of a long lesson keeps every later record.
        std::vector<char> bytes(size_t(last - first + 1) * kRecordLength);
        const LessonFile& file = *m_state.LessonHandle;
        if (const int error =
                readFully(file.ops(), file.descriptor(), bytes.data(), bytes.size(), recordOffset(first)))
            return error;
        records.reserve(size_t(last - first + 1));
        for (qint64 number = first; number <= last; ++number) {
            LessonRecord::Bytes one;
            std::copy_n(bytes.begin() + std::ptrdiff_t(number - first) * kRecordLength, kRecordLength,
                        one.begin());
            records.emplace_back(number, LessonRecord::fromBytes(one));
        }
        return 0;
    });
    if (!read)
        return std::nullopt;
    return records;
}

void LessonEditor::closeLesson()
{
    m_history.clear();
    m_image.clear();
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
