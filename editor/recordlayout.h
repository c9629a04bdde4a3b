#pragma once

#include <QString>

#include <array>

namespace editor {

inline constexpr int kFieldBoxCount = 11;
inline constexpr int kQuestionNumberBox = 10; // keeps the window's font in every layout

// How the window shows the record: caption, the label of each box (BoxLabel0 belongs to box 0,
// BoxLabel10 to box 10), which rows are shown, and the font size of boxes 0 to 9.
struct RecordLayout {
    QString caption;
    std::array<QString, kFieldBoxCount> labels;
    std::array<bool, kFieldBoxCount> rowVisible;
    std::array<double, kFieldBoxCount - 1> boxPoints;
};

// Before any record is shown.
RecordLayout startLayout();
void applyHeaderLayout(RecordLayout& layout);
// The texts, answers and the question number; the texts and answers at `points`.
void applyQuestionLayout(RecordLayout& layout, double points);

} // namespace editor
