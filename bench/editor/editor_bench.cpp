// The editor on a lesson of 100,000 records (20.2 MB), side by side with plain copies of that file
// and with the floor of a durable replacement, which Delete and every change of many records, each
// a new lesson in the old one's place, cannot beat.
#include "common/filename.h"
#include "common/lessonrecord.h"
#include "editor/lessoneditor.h"
#include "editor/lessontablemodel.h"
#include "editor/ui/editorwindow.h"
#include "editor/ui/lessontable.h"

#include <QAccessible>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRecords = 100000;

// Picks the lesson in the Open dialog and says OK, or Yes, to everything else.
class PickingPrompts final : public common::Prompts {
public:
    explicit PickingPrompts(QString path) : m_path(std::move(path)) {}
    common::Answer message(const QString&, const QString&, common::Buttons buttons, common::Icon) override
    {
        return buttons == common::Buttons::YesNo ? common::Answer::Yes : common::Answer::Ok;
    }
    QString input(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> openFile(const common::OpenFileRequest&) override { return m_path; }

private:
    QString m_path;
};

void fileSync(const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadWrite))
        ::fdatasync(file.handle());
}

// A folder with the big lesson kept pristine, and a working copy that the editor changes.
struct Lessons {
    QTemporaryDir folder;
    QString pristine = folder.filePath(QStringLiteral("pristine.txt"));
    QString withTail = folder.filePath(QStringLiteral("tail.txt")); // and part of one more record
    QString lesson = folder.filePath(QStringLiteral("lesson.txt"));
    QString copy = folder.filePath(QStringLiteral("copy.txt"));

    Lessons()
    {
        std::ofstream out(pristine.toStdString(), std::ios::binary);
        for (int r = 1; r <= kRecords; ++r) {
            lesson::LessonRecord record;
            record.setText(lesson::Question, QStringLiteral("Question %1").arg(r));
            record.setText(lesson::CorrectAnswer, QStringLiteral("yes"));
            // As the editor numbers them: the place, of which two digits fit the slot.
            record.setText(lesson::QuestionNumber, QString::number(r - 1));
            out.write(record.bytes().data(), lesson::kRecordLength);
        }
        out.close();
        std::filesystem::copy_file(pristine.toStdString(), withTail.toStdString());
        std::ofstream(withTail.toStdString(), std::ios::binary | std::ios::app) << std::string(100, 'x');
        restore(pristine);
    }
    // On the disk before it is used, so that no flush that is timed has to write the restored copy.
    void restore(const QString& from) const
    {
        std::filesystem::copy_file(from.toStdString(), lesson.toStdString(),
                                   std::filesystem::copy_options::overwrite_existing);
        fileSync(lesson);
    }
};

const Lessons& lessons()
{
    static const Lessons instance;
    return instance;
}

long long bytesReadSoFar()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value) {
        if (key == "rchar:")
            return value;
    }
    return 0;
}

// Bytes read between two readings, less what the reading itself reads.
long long bytesReadDuring(const std::function<void()>& action)
{
    const long long first = bytesReadSoFar();
    const long long second = bytesReadSoFar();
    action();
    return bytesReadSoFar() - second - (second - first);
}

long peakResidentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void click(editor::EditorWindow& window, const char* button)
{
    window.findChild<QPushButton*>(QString::fromLatin1(button))->click();
}

// Start-up as the author sees it: the window is made and shown, the lesson opened and record 1 shown.
void BM_OpenLessonAndShowRecordOne(benchmark::State& state)
{
    lessons().restore(lessons().pristine);
    PickingPrompts prompts(lessons().lesson);
    long long bytesRead = 0;
    for (auto _ : state) {
        bytesRead = bytesReadDuring([&] {
            editor::EditorWindow window(lesson::posixFileOps(), prompts, [] {});
            window.start();
            benchmark::DoNotOptimize(window.editor().state().RecordsInFile);
        });
    }
    state.counters["lesson_bytes_read"] = double(bytesRead);
}
BENCHMARK(BM_OpenLessonAndShowRecordOne)->Unit(benchmark::kMillisecond);

void BM_PlainCopy(benchmark::State& state)
{
    for (auto _ : state)
        std::filesystem::copy_file(lessons().pristine.toStdString(), lessons().copy.toStdString(),
                                   std::filesystem::copy_options::overwrite_existing);
}
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

// The least a durable replacement of the lesson costs, and so the floor for Delete: the records
// copied in the kernel into a new file, flushed, renamed over the lesson, the rename flushed.
void durableReplace(const QString& from, const QString& to)
{
    const QByteArray target = lesson::pathBytes(to);
    const QByteArray fresh = target + ".new";
    const int in = ::open(lesson::pathBytes(from).constData(), O_RDONLY | O_CLOEXEC);
    const int out = ::open(fresh.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    struct stat info {};
    ::fstat(in, &info);
    for (off_t left = info.st_size; left > 0;) {
        const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, size_t(left), 0);
        if (n <= 0)
            break;
        left -= n;
    }
    ::fdatasync(out);
    ::close(out);
    ::close(in);
    ::rename(fresh.constData(), target.constData());
    const int folder = ::open(lesson::pathBytes(QFileInfo(to).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::fsync(folder);
    ::close(folder);
}

// Exit right after opening: nothing to save. A lesson that held a part of one more record was cut
// when it was opened, with the author's yes, so Exit finds nothing to cut either way.
void BM_ExitCompaction(benchmark::State& state, bool withTail)
{
    PickingPrompts prompts(lessons().lesson);
    const long peakBefore = peakResidentKilobytes();
    for (auto _ : state) {
        lessons().restore(withTail ? lessons().withTail : lessons().pristine);
        editor::LessonEditor editor(lesson::posixFileOps(), prompts);
        editor.openFile();
        const auto start = std::chrono::steady_clock::now();
        editor.exitEditor();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["peak_rss_growth_kB"] = double(peakResidentKilobytes() - peakBefore);
}
// Each run restores the lesson first, so the number of runs is fixed rather than found by timing.
BENCHMARK_CAPTURE(BM_ExitCompaction, PartOfARecordMore, true)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_ExitCompaction, ExactlyItsRecords, false)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20);

// Delete of record 2, each run beside the floor on the same lesson, so that both see the same
// disk and the same load: ratio_to_floor is the time of all deletes over that of all floors.
double secondsOf(const std::function<void()>& action)
{
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_DeleteRecordTwo(benchmark::State& state)
{
    PickingPrompts prompts(lessons().lesson);
    double deletes = 0;
    double floors = 0;
    for (auto _ : state) {
        lessons().restore(lessons().pristine);
        floors += secondsOf([] { durableReplace(lessons().pristine, lessons().lesson); });
        lessons().restore(lessons().pristine);
        editor::LessonEditor editor(lesson::posixFileOps(), prompts);
        editor.openFile();
        editor.nextRecord();
        const double took = secondsOf([&] { editor.deleteRecord(); });
        deletes += took;
        state.SetIterationTime(took);
    }
    state.counters["floor_ms"] = floors * 1000 / double(state.iterations());
    state.counters["ratio_to_floor"] = deletes / floors;
}
BENCHMARK(BM_DeleteRecordTwo)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

// A change of many records on record 2, and the undo and redo of them: each a new lesson in the
// old one's place, timed beside the floor as Delete is. `prepare` is not timed.
using EditorStep = void (*)(editor::LessonEditor&);

void noStep(editor::LessonEditor&) {}
void deleteStep(editor::LessonEditor& editor)
{
    editor.deleteRecord();
}
void insertStep(editor::LessonEditor& editor)
{
    editor.insertQuestion();
}
void moveDownStep(editor::LessonEditor& editor)
{
    editor.moveQuestion(+1);
}
void undoStep(editor::LessonEditor& editor)
{
    editor.undo();
}
void redoStep(editor::LessonEditor& editor)
{
    editor.redo();
}
void deleteAndUndoStep(editor::LessonEditor& editor)
{
    editor.deleteRecord();
    editor.undo();
}
void pasteStep(editor::LessonEditor& editor)
{
    std::vector<lesson::LessonRecord> rows(10);
    for (size_t r = 0; r < rows.size(); ++r)
        rows[r].setText(lesson::Question, QStringLiteral("Pasted %1").arg(r));
    editor.changeRecords(2, rows);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void BM_WholeChange(benchmark::State& state, EditorStep prepare, EditorStep change)
{
    PickingPrompts prompts(lessons().lesson);
    std::vector<double> changes;
    std::vector<double> floors;
    size_t kept = 0;
    for (auto _ : state) {
        lessons().restore(lessons().pristine);
        floors.push_back(secondsOf([] { durableReplace(lessons().pristine, lessons().lesson); }));
        lessons().restore(lessons().pristine);
        editor::LessonEditor editor(lesson::posixFileOps(), prompts);
        editor.openFile();
        editor.nextRecord();
        prepare(editor);
        fileSync(lessons().lesson);
        changes.push_back(secondsOf([&] { change(editor); }));
        kept = editor.history().recordsKept();
        state.SetIterationTime(changes.back());
    }
    state.counters["median_ms"] = median(changes) * 1000;
    state.counters["floor_median_ms"] = median(floors) * 1000;
    state.counters["median_ratio_to_floor"] = median(changes) / median(floors);
    state.counters["undo_records_kept"] = double(kept);
}
BENCHMARK_CAPTURE(BM_WholeChange, Delete, noStep, deleteStep)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(21);
BENCHMARK_CAPTURE(BM_WholeChange, UndoDelete, deleteStep, undoStep)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(21);
BENCHMARK_CAPTURE(BM_WholeChange, RedoDelete, deleteAndUndoStep, redoStep)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(21);
BENCHMARK_CAPTURE(BM_WholeChange, Insert, noStep, insertStep)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(21);
BENCHMARK_CAPTURE(BM_WholeChange, UndoInsert, insertStep, undoStep)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(21);
BENCHMARK_CAPTURE(BM_WholeChange, MoveDown, noStep, moveDownStep)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(21);
BENCHMARK_CAPTURE(BM_WholeChange, PasteTenRows, noStep, pasteStep)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(21);

// Next after an edit: the record saved and flushed, then the next one shown. Previous takes the
// record back untimed; it saves nothing.
void BM_SaveOnNext(benchmark::State& state)
{
    lessons().restore(lessons().pristine);
    PickingPrompts prompts(lessons().lesson);
    editor::LessonEditor editor(lesson::posixFileOps(), prompts);
    editor.openFile();
    editor.nextRecord();
    long long edit = 0;
    for (auto _ : state) {
        editor.changeBox(0, QStringLiteral("Edited %1").arg(++edit));
        const double took = secondsOf([&] { editor.nextRecord(); });
        state.SetIterationTime(took);
        editor.previousRecord();
    }
}
BENCHMARK(BM_SaveOnNext)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(2000);

// The check before every save and Delete that the lesson's name still leads to the open file.
void BM_NameStillLeadsToTheLesson(benchmark::State& state)
{
    lessons().restore(lessons().pristine);
    common::Result<lesson::LessonFile> file =
        lesson::LessonFile::open(lessons().lesson, lesson::LessonFile::Access::ReadWrite,
                                 lesson::LessonFile::IfMissing::Fail, lesson::posixFileOps());
    for (auto _ : state)
        benchmark::DoNotOptimize(file->isAt(lessons().lesson));
}
BENCHMARK(BM_NameStillLeadsToTheLesson)->Unit(benchmark::kMicrosecond);

// What Add cannot do without: one record appended to the lesson and flushed to the disk.
void BM_AppendOneRecordFlushed(benchmark::State& state)
{
    lessons().restore(lessons().pristine);
    common::Result<lesson::LessonFile> file =
        lesson::LessonFile::open(lessons().lesson, lesson::LessonFile::Access::ReadWrite,
                                 lesson::LessonFile::IfMissing::Fail, lesson::posixFileOps());
    long long records = kRecords;
    for (auto _ : state)
        file->write(++records, lesson::LessonRecord());
}
BENCHMARK(BM_AppendOneRecordFlushed)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Previous, Next and Add as the author presses them, window and all, in the middle of the lesson.
// Previous and Next are timed each on its own while the other takes the record back, so that
// both stay clear of the lesson's ends; no record changes but the one Add appends.
void BM_RecordButton(benchmark::State& state, const char* timed, const char* untimed)
{
    lessons().restore(lessons().pristine);
    PickingPrompts prompts(lessons().lesson);
    editor::EditorWindow window(lesson::posixFileOps(), prompts, [] {});
    window.start();
    click(window, "NextRecord");
    click(window, "NextRecord");
    for (auto _ : state) {
        if (untimed)
            click(window, untimed);
        const auto start = std::chrono::steady_clock::now();
        click(window, timed);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK_CAPTURE(BM_RecordButton, Previous, "PreviousRecord", "NextRecord")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(2000);
BENCHMARK_CAPTURE(BM_RecordButton, Next, "NextRecord", "PreviousRecord")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(2000);
BENCHMARK_CAPTURE(BM_RecordButton, Add, "AddRecord", nullptr)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(2000);

} // namespace

namespace {

// A lesson of a header and `questions` questions, in the folder of the big one.
QString smallLesson(int questions)
{
    const QString path = lessons().folder.filePath(QStringLiteral("small%1.txt").arg(questions));
    std::ofstream out(path.toStdString(), std::ios::binary | std::ios::trunc);
    for (int r = 1; r <= questions + 1; ++r) {
        lesson::LessonRecord record;
        record.setText(lesson::Question, QStringLiteral("Question %1").arg(r));
        record.setText(lesson::QuestionNumber, QString::number(r - 1));
        out.write(record.bytes().data(), lesson::kRecordLength);
    }
    return path;
}

// Table: the table view switched to and drawn, from a lesson already open in the record view. The
// model reads only the rows the view shows, so memory does not grow with the lesson.
void BM_TableView(benchmark::State& state, bool big)
{
    const QString path = big ? lessons().lesson : smallLesson(99);
    if (big)
        lessons().restore(lessons().pristine);
    PickingPrompts prompts(path);
    const long peakBefore = peakResidentKilobytes();
    long long bytesRead = 0;
    for (auto _ : state) {
        editor::EditorWindow window(lesson::posixFileOps(), prompts, [] {});
        window.resize(1024, 768);
        window.show();
        window.start();
        const double took = secondsOf([&] {
            bytesRead = bytesReadDuring([&] {
                click(window, "TableButton");
                window.findChild<QTableView*>(QStringLiteral("QuestionTable"))->grab();
            });
        });
        state.SetIterationTime(took);
    }
    state.counters["peak_rss_growth_kB"] = double(peakResidentKilobytes() - peakBefore);
    state.counters["lesson_bytes_read"] = double(bytesRead);
}
BENCHMARK_CAPTURE(BM_TableView, NinetyNineQuestions, false)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_CAPTURE(BM_TableView, HundredThousandRecords, true)->Unit(benchmark::kMillisecond)->UseManualTime();

// Accessible objects under an interface, itself included.
int accessibleObjects(QAccessibleInterface* interface)
{
    int count = 1;
    for (int i = 0; i < interface->childCount(); ++i) {
        if (QAccessibleInterface* child = interface->child(i))
            count += accessibleObjects(child);
    }
    return count;
}

// A walk of the window's accessible tree, as a screen reader makes, on the 100,000-record lesson,
// with the table hidden behind the record view or shown.
void BM_AccessibleWalk(benchmark::State& state, bool tableShown)
{
    lessons().restore(lessons().pristine);
    PickingPrompts prompts(lessons().lesson);
    editor::EditorWindow window(lesson::posixFileOps(), prompts, [] {});
    window.resize(1024, 768);
    window.show();
    window.start();
    if (tableShown)
        click(window, "TableButton");
    int objects = 0;
    for (auto _ : state)
        objects = accessibleObjects(QAccessible::queryAccessibleInterface(&window));
    state.counters["accessible_objects"] = objects;
}
BENCHMARK_CAPTURE(BM_AccessibleWalk, TableHidden, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AccessibleWalk, TableShown, true)->Unit(benchmark::kMillisecond);

// A paste of 99 rows over a 99-question lesson: the records written, then one flush, which is
// counted apart so that the disk's speed does not hide the editor's.
void BM_PasteNinetyNineRows(benchmark::State& state)
{
    QString sheet;
    for (int r = 0; r < 99; ++r)
        sheet += QStringLiteral("Pasted %1\tyes\tno\tmaybe\tnever\n").arg(r);
    const std::vector<QStringList> rows = editor::tabSeparatedRows(sheet);
    for (auto _ : state) {
        PickingPrompts prompts(smallLesson(99));
        editor::LessonEditor editor(lesson::posixFileOps(), prompts);
        editor.openFile();
        editor::LessonTableModel model(editor);
        const double took = secondsOf([&] { model.paste(0, editor::LessonTableModel::Question, rows); });
        state.SetIterationTime(took);
    }
    // The floor: one flush of a file as large.
    const QString path = smallLesson(99);
    state.counters["one_flush_ms"] = secondsOf([&] { fileSync(path); }) * 1000;
}
BENCHMARK(BM_PasteNinetyNineRows)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

} // namespace
