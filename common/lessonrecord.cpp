/*
 * Keeps a record as its raw bytes and reads or changes one fixed-width slot at a time through the
 * code page. Slots are padded with spaces, so a new record is blank in every slot.
 */
#include "common/lessonrecord.h"

#include "common/codepage.h"

#include <algorithm>
#include <cstring>

namespace lesson {

LessonRecord::LessonRecord()
{
    m_bytes.fill(' ');
}

LessonRecord LessonRecord::fromBytes(const Bytes& bytes)
{
    LessonRecord record;
    record.m_bytes = bytes;
    return record;
}

QByteArray LessonRecord::raw(int slot) const
{
    return QByteArray(m_bytes.data() + slotOffset(slot), slotWidth(slot));
}

QString LessonRecord::text(int slot) const
{
    const char* begin = m_bytes.data() + slotOffset(slot);
    const char* end = begin + slotWidth(slot);
    // Only spaces at the ends go; those inside stay. An all-space slot brings begin up to end and
    // gives an empty string.
    while (begin < end && *begin == ' ')
        ++begin;
    while (end > begin && end[-1] == ' ')
        --end;
    return fromCodePage(QByteArrayView(begin, end - begin));
}

void LessonRecord::setText(int slot, const QString& text)
{
    const QByteArray encoded = toCodePage(text);
    const int width = slotWidth(slot);
    // Text too long for the slot is cut at its width. With one byte a character, the cut cannot
    // split one.
    const int kept = std::min<int>(width, encoded.size());
    char* at = m_bytes.data() + slotOffset(slot);
    std::memcpy(at, encoded.constData(), kept);
    // Padding overwrites the rest of the old text: "abc" in a slot of 5 is stored with two spaces
    // after it.
    std::fill(at + kept, at + width, ' ');
}

bool LessonRecord::slotEquals(const LessonRecord& other, int slot) const
{
    const int offset = slotOffset(slot);
    // Compares stored bytes, padding included: " 5" and "5 " differ here although text() gives "5"
    // for both.
    return std::equal(m_bytes.begin() + offset, m_bytes.begin() + offset + slotWidth(slot),
                      other.m_bytes.begin() + offset);
}

} // namespace lesson
