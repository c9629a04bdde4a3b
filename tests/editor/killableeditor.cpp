// The editor without its window, for a test that kills it in the middle of a change: it opens the
// lesson on record 2 and makes what the change undoes or redoes, says "ready", waits for a line on
// its input, then makes the change and says "done". The changes: "delete" (record 2), "paste" (the
// pasted records from record 3 on), "insert" (after record 2), "move" (record 2 down), "undo-delete",
// "undo-insert", "undo-paste", "redo-delete"; and "mend", which says "ready" first and then opens
// the lesson, cutting its part record with the author's yes, and exits.
#include "common/filename.h"
#include "editor/lessoneditor.h"
#include "tests/editor/numberedlesson.h"
#include "tests/support/scriptedprompts.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>

namespace {

void paste(editor::LessonEditor& editor)
{
    const QByteArray bytes = pastedRecords();
    std::vector<lesson::LessonRecord> records;
    for (qsizetype at = 0; at < bytes.size(); at += lesson::kRecordLength) {
        lesson::LessonRecord::Bytes raw;
        std::copy_n(bytes.constData() + at, lesson::kRecordLength, raw.begin());
        records.push_back(lesson::LessonRecord::fromBytes(raw));
    }
    editor.changeRecords(kPastedAt, records);
}

struct Change {
    std::function<void(editor::LessonEditor&)> prepare;
    std::function<void(editor::LessonEditor&)> make;
};

const std::map<std::string, Change>& changes()
{
    const auto none = [](editor::LessonEditor&) {};
    const auto remove = [](editor::LessonEditor& e) { e.deleteRecord(); };
    const auto insert = [](editor::LessonEditor& e) { e.insertQuestion(); };
    const auto undo = [](editor::LessonEditor& e) { e.undo(); };
    static const std::map<std::string, Change> all{
        {"delete", {none, remove}},
        {"paste", {none, paste}},
        {"insert", {none, insert}},
        {"move", {none, [](editor::LessonEditor& e) { e.moveQuestion(+1); }}},
        {"undo-delete", {remove, undo}},
        {"undo-insert", {insert, undo}},
        {"undo-paste", {paste, undo}},
        {"redo-delete",
         {[=](editor::LessonEditor& e) { remove(e), undo(e); }, [](editor::LessonEditor& e) { e.redo(); }}},
    };
    return all;
}

bool goAhead()
{
    std::puts("ready");
    std::fflush(stdout);
    char line[16];
    return std::fgets(line, sizeof line, stdin) != nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const std::string command = argv[1];
    // The Open dialog chooses the lesson once; the cut is answered Yes, every other box OK.
    support::ScriptedPrompts prompts;
    prompts.files = {lesson::pathFromBytes(argv[2])};
    editor::LessonEditor editor(lesson::posixFileOps(), prompts);
    if (command == "mend") {
        if (!goAhead())
            return 1;
        prompts.answers = {common::Answer::Yes};
        if (editor.openFile() != editor::Outcome::Stay)
            return 1;
        editor.exitEditor();
    } else {
        const auto change = changes().find(command);
        if (change == changes().end() || editor.openFile() != editor::Outcome::Stay)
            return 1;
        editor.nextRecord();
        change->second.prepare(editor);
        if (!goAhead())
            return 1;
        change->second.make(editor);
    }
    std::puts("done");
    std::fflush(stdout);
    return 0;
}
