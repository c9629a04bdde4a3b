#include "editor/lessonimage.h"

#include <algorithm>

using lesson::kRecordLength;
using lesson::LessonFile;

namespace editor {
namespace {

common::Result<QByteArray> contentsOf(const LessonFile& file)
{
    const common::Result<long long> length = file.size();
    if (!length)
        return common::Failure{length.error()};
    QByteArray bytes(qsizetype(*length), Qt::Uninitialized);
    if (const int error =
            lesson::readFully(file.ops(), file.descriptor(), bytes.data(), size_t(bytes.size()), 0))
        return common::Failure{error};
    return bytes;
}

} // namespace

int LessonImage::readFrom(const LessonFile& file)
{
    common::Result<QByteArray> bytes = contentsOf(file);
    if (!bytes)
        return bytes.error();
    m_bytes = std::move(*bytes);
    return 0;
}

common::Result<bool> LessonImage::matches(const LessonFile& file) const
{
    const common::Result<QByteArray> bytes = contentsOf(file);
    if (!bytes)
        return common::Failure{bytes.error()};
    return *bytes == m_bytes;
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
