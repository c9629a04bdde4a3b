#include "editor/recordlayout.h"

#include "editor/texts.h"

#include <QCoreApplication>

#include <initializer_list>
#include <utility>

namespace editor {
namespace {

void showRows(RecordLayout& layout, std::initializer_list<std::pair<int, const char*>> rows)
{
    layout.rowVisible.fill(false);
    for (const auto& [box, label] : rows) {
        layout.rowVisible[box] = true;
        layout.labels[box] = QCoreApplication::translate("editor", label);
    }
}

} // namespace

RecordLayout startLayout()
{
    RecordLayout layout;
    layout.caption = texts::startCaption();
    const QString sound = QCoreApplication::translate("editor", "Sound File :");
    layout.labels = {QCoreApplication::translate("editor", "Question "),       sound,
                     QCoreApplication::translate("editor", "Correct Ans. "),   sound,
                     QCoreApplication::translate("editor", "Wrong Ans1"),      sound,
                     QCoreApplication::translate("editor", "Wrong Ans2"),      sound,
                     QCoreApplication::translate("editor", "Wrong Ans3"),      sound,
                     QCoreApplication::translate("editor", "Question Number:")};
    layout.rowVisible.fill(true);
    layout.boxPoints.fill(8.25);
    return layout;
}

void applyHeaderLayout(RecordLayout& layout)
{
    showRows(layout, {{0, QT_TRANSLATE_NOOP("editor", "Title")},
                      {1, QT_TRANSLATE_NOOP("editor", "Font Size")},
                      {2, QT_TRANSLATE_NOOP("editor", "Introduction #1")},
                      {6, QT_TRANSLATE_NOOP("editor", "Help #1 Text")},
                      {kQuestionNumberBox, QT_TRANSLATE_NOOP("editor", "Total Number of Questions")}});
    layout.boxPoints.fill(12);
}

void applyQuestionLayout(RecordLayout& layout, double points)
{
    showRows(layout, {{0, QT_TRANSLATE_NOOP("editor", "Question")},
                      {2, QT_TRANSLATE_NOOP("editor", "Correct Ans.")},
                      {4, QT_TRANSLATE_NOOP("editor", "Wrong Ans1.")},
                      {6, QT_TRANSLATE_NOOP("editor", "Wrong Ans2.")},
                      {8, QT_TRANSLATE_NOOP("editor", "Wrong Ans3.")},
                      {kQuestionNumberBox, QT_TRANSLATE_NOOP("editor", "Question Number")}});
    // The sound-file boxes keep their size: they are never shown.
    for (int box = 0; box < kQuestionNumberBox; box += 2)
        layout.boxPoints[size_t(box)] = points;
}

} // namespace editor
