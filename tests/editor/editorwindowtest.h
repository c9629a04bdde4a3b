#pragma once

#include "editor/ui/editorwindow.h"
#include "tests/support/failingfileops.h"
#include "tests/support/lessonbuilder.h"
#include "tests/support/scriptedprompts.h"

#include <QLabel>
#include <QString>

#include <gtest/gtest.h>

#include <memory>

// The editor's window on real files, with scripted answers and system calls that can be made to
// fail. The program's end is only counted.
class EditorWindowTest : public ::testing::Test {
protected:
    EditorWindowTest();

    // Starts the editor and picks `path` in its Open dialog.
    void startWith(const QString& path);
    void click(const char* button);
    // The author replaces a box's text.
    void type(int box, const QString& text);
    QString box(int index) const;
    QWidget* boxWidget(int index) const;
    // A box's font size as the layout sets it; the window shows it scaled with the window.
    double boxPoints(int index) const;
    // The labels as an author counts them down the window: 1 to 11 over the boxes, 12 over the
    // record buttons.
    QLabel* label(int number) const;
    const editor::EditorState& state() const { return window->editor().state(); }

    // A header and four questions, numbered as the editor numbers them.
    static support::LessonBuilder colourLesson(const QString& introduction, const QString& help);
    // One record of a lesson file as it is on disk now.
    static lesson::LessonRecord recordOf(const QByteArray& file, int recordNumber);

    support::ScriptedPrompts prompts;
    support::FailingFileOps ops;
    int ends = 0;
    std::unique_ptr<editor::EditorWindow> window;
};

// Slot texts of a record, for readable expectations.
std::vector<QString> slotTexts(const lesson::LessonRecord& record);
