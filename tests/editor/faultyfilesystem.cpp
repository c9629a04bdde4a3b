/*
 * Puts a layer over the real file system in which each operation first asks injected whether it
 * has to fail. A 0 passes the call on to m_real; any other value is handed back as the error,
 * mostly without touching the disk. Operations on an open file are logged with its descriptor,
 * those on a name with -1.
 */
#include "tests/editor/faultyfilesystem.h"

using editor::Replacement;
using lesson::LessonFile;

int FaultyFileSystem::calls(Call call) const
{
    const auto found = m_calls.find(call);
    return found == m_calls.end() ? 0 : found->second;
}

int FaultyFileSystem::injected(Call call, int descriptor)
{
    // Counted and logged before the fault is looked at, so failed calls show up too.
    ++m_calls[call];
    m_log.push_back({call, descriptor});
    // A call without a fault gets a zeroed entry here, which lets it through.
    Fault& fault = m_faults[call];
    // With times 2 and skip 1, the first call passes, the second and third fail, and the fourth
    // passes again.
    if (fault.skip > 0) {
        --fault.skip;
        return 0;
    }
    if (fault.times == 0)
        return 0;
    --fault.times;
    return fault.error;
}

common::Result<bool> FaultyFileSystem::lookUp(const QString& path)
{
    if (const int error = injected(Call::LookUp))
        return common::Failure{error};
    return m_real.lookUp(path);
}

common::Result<LessonFile> FaultyFileSystem::open(const QString& path)
{
    if (const int error = injected(Call::Open))
        return common::Failure{error};
    return m_real.open(path);
}

int FaultyFileSystem::copyRecords(const LessonFile& from, long long first, long long count, LessonFile& to,
                                  long long at)
{
    // A failing copy of 5 records still puts 2 into the target. The result of that half copy is
    // ignored: the caller gets the injected error.
    const int error = injected(Call::CopyRecords, to.descriptor());
    if (error == 0)
        return m_real.copyRecords(from, first, count, to, at);
    // A device that fails in the middle of a copy: the first half is done.
    m_real.copyRecords(from, first, count / 2, to, at);
    return error;
}

common::Result<Replacement> FaultyFileSystem::createReplacement(const LessonFile& like, const QString& folder)
{
    if (const int error = injected(Call::CreateReplacement))
        return common::Failure{error};
    return m_real.createReplacement(like, folder);
}

int FaultyFileSystem::replace(Replacement& replacement, const QString& path)
{
    // On an injected error the replacement is left as it was, so the caller can still discard it.
    const int error = injected(Call::Replace, replacement.file.descriptor());
    return error != 0 ? error : m_real.replace(replacement, path);
}

int FaultyFileSystem::flushFolder(const QString& path)
{
    const int error = injected(Call::FlushFolder);
    return error != 0 ? error : m_real.flushFolder(path);
}

void FaultyFileSystem::discard(Replacement& replacement)
{
    // The result is dropped because discard cannot report an error: the call is logged and the
    // real discard runs in either case.
    injected(Call::Discard, replacement.file.descriptor());
    m_real.discard(replacement);
}

int FaultyFileSystem::remove(const QString& path)
{
    const int error = injected(Call::Remove);
    return error != 0 ? error : m_real.remove(path);
}
