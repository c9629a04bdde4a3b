#pragma once

#include <QString>

#include <array>
#include <vector>

namespace runner {

// The loaded lesson in memory: one row per question, ten text columns. The sound file of the
// answer in column c is in column c + 5.
enum BankColumn : int {
    QuestionText = 0,
    CorrectAnswerText,
    WrongAnswer1Text,
    WrongAnswer2Text,
    WrongAnswer3Text,
    QuestionSoundFile,
    CorrectSoundFile,
    WrongSound1File,
    WrongSound2File,
    WrongSound3File,
};
inline constexpr int kBankColumns = 10;

struct QuestionBank {
    using Row = std::array<QString, kBankColumns>;
    std::vector<Row> rows;

    int rowCount() const { return int(rows.size()); }
    const QString& cell(int row, BankColumn column) const { return rows.at(size_t(row))[column]; }
};

// Row k of the bank is record k + 2 of the lesson file, after the header.
constexpr int recordOfRow(int row)
{
    return row + 2;
}
constexpr int rowOfRecord(int record)
{
    return record - 2;
}

} // namespace runner
