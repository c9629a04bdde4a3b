// The editor without its window, for a test that kills it in the middle of a Delete or of the mending
// of a lesson that ends in a part record: "delete" opens the lesson, says "ready", waits for a line
// on its input, then deletes record 2 and says "done"; "mend" says "ready" first and then opens
// the lesson, cutting the part with the author's yes, and exits.
#include "common/filename.h"
#include "editor/lessoneditor.h"
#include "tests/support/scriptedprompts.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const bool deleting = std::strcmp(argv[1], "delete") == 0;
    // The Open dialog chooses the lesson once; the cut is answered Yes, every other box OK.
    support::ScriptedPrompts prompts;
    prompts.files = {lesson::pathFromBytes(argv[2])};
    editor::LessonEditor editor(lesson::posixFileOps(), prompts);
    if (deleting) {
        if (editor.openFile() != editor::Outcome::Stay)
            return 1;
        editor.nextRecord();
    }
    std::puts("ready");
    std::fflush(stdout);
    char line[16];
    if (!std::fgets(line, sizeof line, stdin))
        return 1;
    if (deleting) {
        editor.deleteRecord();
    } else {
        prompts.answers = {common::Answer::Yes};
        if (editor.openFile() != editor::Outcome::Stay)
            return 1;
        editor.exitEditor();
    }
    std::puts("done");
    std::fflush(stdout);
    return 0;
}
