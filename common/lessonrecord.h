#pragma once

#include <QByteArray>
#include <QString>

#include <array>

namespace lesson {

inline constexpr int kRecordLength = 202;
inline constexpr int kSlotCount = 11;
inline constexpr int kTextSlotWidth = 20;
inline constexpr int kNumberSlotWidth = 2; // slot 11, the only short one

// Slot numbers count from 1, as the lesson file's authors know them.
enum HeaderSlot : int {
    Title = 1,
    FontSize,
    Introduction1,
    Introduction1Sound,
    Introduction2,
    Introduction2Sound,
    Help1,
    Help1Sound,
    Help2,
    Help2Sound,
    TotalQuestions,
};

enum QuestionSlot : int {
    Question = 1,
    QuestionSound,
    CorrectAnswer,
    CorrectSound,
    WrongAnswer1,
    WrongSound1,
    WrongAnswer2,
    WrongSound2,
    WrongAnswer3,
    WrongSound3,
    QuestionNumber,
};

constexpr int slotWidth(int slot)
{
    return slot == kSlotCount ? kNumberSlotWidth : kTextSlotWidth;
}
constexpr int slotOffset(int slot)
{
    return (slot - 1) * kTextSlotWidth;
}

// One 202-byte record: eleven blank-padded slots of Windows-1252 bytes. A value type; the file
// layer reads and writes it whole.
class LessonRecord {
public:
    using Bytes = std::array<char, kRecordLength>;

    LessonRecord(); // all blanks, as a newly appended record
    static LessonRecord fromBytes(const Bytes& bytes);

    const Bytes& bytes() const { return m_bytes; }

    // The slot's text with blanks (and only blanks) removed at both ends.
    QString text(int slot) const;
    // Fixed-width assignment: padded with blanks or cut to the slot's width.
    void setText(int slot, const QString& text);
    // The slot's bytes at their stored width.
    QByteArray raw(int slot) const;

    bool slotEquals(const LessonRecord& other, int slot) const;
    bool operator==(const LessonRecord&) const = default;

private:
    Bytes m_bytes;
};

} // namespace lesson
