#pragma once

#include "common/lessonfile.h"
#include "common/lessonrecord.h"
#include "common/result.h"

#include <QByteArray>

namespace editor {

// Every byte of the open lesson as the editor last left it, in memory. Another program that writes
// the lesson in place leaves the editor's descriptor reading its bytes, so the author's version is
// kept from here. It costs the file's size: about 20 MB for 100,000 records.
class LessonImage {
public:
    // What the file holds now: 0 or an errno value.
    int readFrom(const lesson::LessonFile& file);
    // Whether the file still holds exactly these bytes.
    common::Result<bool> matches(const lesson::LessonFile& file) const;
    // As a write of the record there leaves the file.
    void write(long long recordNumber, const lesson::LessonRecord& record);
    void clear() { m_bytes.clear(); }

    long long size() const { return m_bytes.size(); }
    long long records() const { return m_bytes.size() / lesson::kRecordLength; }
    // Record n, which the image must hold.
    lesson::LessonRecord record(long long recordNumber) const;
    // The bytes from record `first` on, which the image must hold.
    const char* recordBytes(long long first) const
    {
        return m_bytes.constData() + lesson::recordOffset(first);
    }

private:
    QByteArray m_bytes;
};

} // namespace editor
