#include "faultyfilesystem.h"

using lesson::LessonFile;

int FaultyFileSystem::calls(Call call) const
{
    const auto found = m_calls.find(call);
    return found == m_calls.end() ? 0 : found->second;
}

int FaultyFileSystem::injected(Call call)
{
    ++m_calls[call];
    Fault& fault = m_faults[call];
    if (fault.skip > 0) {
        --fault.skip;
        return 0;
    }
    if (fault.times == 0)
        return 0;
    --fault.times;
    return fault.error;
}

int FaultyFileSystem::lookUp(const QString& path, bool& exists)
{
    const int error = injected(Call::LookUp);
    return error != 0 ? error : m_real.lookUp(path, exists);
}

std::optional<LessonFile> FaultyFileSystem::open(const QString& path, int& error)
{
    error = injected(Call::Open);
    return error != 0 ? std::nullopt : m_real.open(path, error);
}

int FaultyFileSystem::lock(LessonFile& file)
{
    const int error = injected(Call::Lock);
    return error != 0 ? error : m_real.lock(file);
}

std::optional<long long> FaultyFileSystem::length(const LessonFile& file, int& error)
{
    error = injected(Call::Length);
    return error != 0 ? std::nullopt : m_real.length(file, error);
}

int FaultyFileSystem::read(const LessonFile& file, int recordNumber, lesson::LessonRecord& into)
{
    const int error = injected(Call::Read);
    return error != 0 ? error : m_real.read(file, recordNumber, into);
}

int FaultyFileSystem::write(LessonFile& file, int recordNumber, const lesson::LessonRecord& record)
{
    const int error = injected(Call::Write);
    return error != 0 ? error : m_real.write(file, recordNumber, record);
}

int FaultyFileSystem::copyRecords(const LessonFile& from, long long first, long long count, LessonFile& to,
                                  long long at)
{
    const int error = injected(Call::CopyRecords);
    if (error == 0)
        return m_real.copyRecords(from, first, count, to, at);
    // A device that fails in the middle of a copy: the first half is done.
    m_real.copyRecords(from, first, count / 2, to, at);
    return error;
}

int FaultyFileSystem::flush(LessonFile& file)
{
    const int error = injected(Call::Flush);
    return error != 0 ? error : m_real.flush(file);
}

int FaultyFileSystem::truncate(LessonFile& file, long long records)
{
    const int error = injected(Call::Truncate);
    return error != 0 ? error : m_real.truncate(file, records);
}

std::optional<LessonFile> FaultyFileSystem::createReplacement(const QString& path, const QString& like,
                                                              int& error)
{
    error = injected(Call::CreateReplacement);
    return error != 0 ? std::nullopt : m_real.createReplacement(path, like, error);
}

int FaultyFileSystem::replace(const QString& from, const QString& to)
{
    const int error = injected(Call::Replace);
    return error != 0 ? error : m_real.replace(from, to);
}

int FaultyFileSystem::remove(const QString& path)
{
    const int error = injected(Call::Remove);
    return error != 0 ? error : m_real.remove(path);
}
