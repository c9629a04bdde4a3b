// Any bytes as the history's database file, then the file opened as the runner opens it and a
// whole run recorded and read back: whatever the file held, nothing crashes, leaks or reads past
// its memory, and a file that cannot be used is refused or set aside.
#include "common/fileops.h"
#include "history/historystore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace {

// One folder for the whole run: each input is written as its only file, with no journal beside it.
QTemporaryDir* folder = nullptr;

history::RunRecord aRun()
{
    history::RunRecord run;
    run.learner = QStringLiteral("Ann");
    run.lessonTitle = QStringLiteral("Colours");
    run.lessonPath = QStringLiteral("colours.txt");
    run.lessonSha256 = QString(64, QLatin1Char('a'));
    run.started = history::wallClock(QDate(2026, 12, 22), QTime(9, 0));
    return run;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    folder = new QTemporaryDir();
    if (!folder->isValid())
        std::abort();
    std::atexit([] { delete folder; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QDir dir(folder->path());
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        dir.remove(name);
    const QString path = dir.filePath(QStringLiteral("history.sqlite"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        std::abort();
    file.close();

    auto store = history::HistoryStore::open(path, lesson::posixFileOps());
    if (!store)
        return 0;
    history::RunRecord run = aRun();
    const auto begun = (*store)->beginRun(run);
    const std::optional<qint64> id = begun ? std::optional<qint64>(*begun) : std::nullopt;
    const std::vector<history::AskedQuestion> asked = {
        {2, QStringLiteral("Sky"), QStringLiteral("blue"), QStringLiteral("red"), false, 3},
        {3, QStringLiteral("Grass"), QStringLiteral("green"), QStringLiteral("green"), true, 1}};
    if (id) {
        for (size_t i = 0; i < asked.size(); ++i)
            (*store)->appendQuestion(*id, int(i) + 1, asked[i]);
    }
    run.ended = run.started.addSecs(4);
    run.asked = 2;
    run.right = 1;
    run.percent = 50;
    run.grade = QStringLiteral("F");
    run.seconds = 4;
    run.end = history::RunEnd::Finished;
    const auto finished = (*store)->finishRun(id, run, asked);
    (void)(*store)->runs();
    if (finished)
        (void)(*store)->questions(*finished);
    (void)(*store)->mostMissed(run.lessonSha256);
    (void)(*store)->learners();
    (void)(*store)->lessons();
    return 0;
}
