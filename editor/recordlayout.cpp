#include "editor/recordlayout.h"

#include "editor/messages.h"

#include <initializer_list>
#include <utility>

namespace editor {
namespace {

void showRows(RecordLayout& layout, std::initializer_list<std::pair<int, const char*>> rows)
{
    layout.rowVisible.fill(false);
    for (const auto& [box, label] : rows) {
        layout.rowVisible[box] = true;
        layout.labels[box] = QString::fromLatin1(label);
    }
}

} // namespace

RecordLayout startLayout()
{
    RecordLayout layout;
    layout.caption = texts::startCaption();
    const QString sound = QStringLiteral("Sound File :");
    layout.labels = {QStringLiteral("Question "),  sound, QStringLiteral("Correct Ans. "),   sound,
                     QStringLiteral("Wrong Ans1"), sound, QStringLiteral("Wrong Ans2"),      sound,
                     QStringLiteral("Wrong Ans3"), sound, QStringLiteral("Question Number:")};
    layout.rowVisible.fill(true);
    layout.boxPoints.fill(8.25);
    return layout;
}

void applyHeaderLayout(RecordLayout& layout)
{
    showRows(layout, {{0, "Title"},
                      {1, "Font Size"},
                      {2, "Introduction #1"},
                      {6, "Help #1 Text"},
                      {kQuestionNumberBox, "Total Number of Questions"}});
    layout.boxPoints.fill(12);
}

void applyQuestionLayout(RecordLayout& layout, double points)
{
    showRows(layout, {{0, "Question"},
                      {2, "Correct Ans."},
                      {4, "Wrong Ans1."},
                      {6, "Wrong Ans2."},
                      {8, "Wrong Ans3."},
                      {kQuestionNumberBox, "Question Number"}});
    // The sound-file boxes keep their size: they are never shown.
    for (int box = 0; box < kQuestionNumberBox; box += 2)
        layout.boxPoints[size_t(box)] = points;
}

} // namespace editor
