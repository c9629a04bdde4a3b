#include "editor/lessonimage.h"

#include <algorithm>

using lesson::kRecordLength;
using lesson::LessonFile;

namespace editor {
namespace {

// Compared a piece at a time, so that a long lesson is never held twice.
constexpr qsizetype kComparedAtOnce = 1024 * 1024;

} // namespace

int LessonImage::readFrom(const LessonFile& file)
{
    const common::Result<long long> length = file.size();
    int error = length ? 0 : length.error();
    if (error == 0) {
        m_bytes.resize(qsizetype(*length));
        error = lesson::readFully(file.ops(), file.descriptor(), m_bytes.data(), size_t(m_bytes.size()), 0);
    }
    // Half read, it would be nobody's version: the file is then read where the image lacks a record.
    if (error != 0)
        m_bytes.clear();
    return error;
}

common::Result<bool> LessonImage::matches(const LessonFile& file) const
{
    const common::Result<long long> length = file.size();
    if (!length)
        return common::Failure{length.error()};
    if (*length != m_bytes.size())
        return false;
    QByteArray piece(std::min(kComparedAtOnce, m_bytes.size()), Qt::Uninitialized);
    for (qsizetype at = 0; at < m_bytes.size(); at += piece.size()) {
        const qsizetype count = std::min(piece.size(), m_bytes.size() - at);
        if (const int error =
                lesson::readFully(file.ops(), file.descriptor(), piece.data(), size_t(count), at))
            return common::Failure{error};
        if (QByteArrayView(piece.constData(), count) != QByteArrayView(m_bytes.constData() + at, count))
            return false;
    }
    return true;
}

void LessonImage::write(long long recordNumber, const lesson::LessonRecord& record)
{
    const qsizetype at = qsizetype(lesson::recordOffset(recordNumber));
    // A write past the end leaves a hole, which reads as NUL bytes.
    if (m_bytes.size() < at + kRecordLength)
        m_bytes.resize(at + kRecordLength, '\0');
    const auto& bytes = record.bytes();
    std::copy(bytes.begin(), bytes.end(), m_bytes.begin() + at);
}

lesson::LessonRecord LessonImage::record(long long recordNumber) const
{
    lesson::LessonRecord::Bytes bytes;
    std::copy_n(recordBytes(recordNumber), kRecordLength, bytes.begin());
    return lesson::LessonRecord::fromBytes(bytes);
}

} // namespace editor
