#include "tests/history/fulldisk.h"

#include <sqlite3.h>

namespace {

sqlite3_vfs* g_disk = nullptr;
sqlite3_vfs g_fullDisk;
// Files opened while the disk was full find room again once it is over.
bool g_full = false;

// The real file lies right behind this one, in the room szOsFile gives.
struct FullFile {
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* real(sqlite3_file* file)
{
    return reinterpret_cast<FullFile*>(file)->real;
}

const sqlite3_io_methods& realMethods(sqlite3_file* file)
{
    return *real(file)->pMethods;
}

int write(sqlite3_file* file, const void* from, int amount, sqlite3_int64 offset)
{
    return g_full ? SQLITE_FULL : realMethods(file).xWrite(real(file), from, amount, offset);
}

int truncate(sqlite3_file* file, sqlite3_int64 size)
{
    return g_full ? SQLITE_FULL : realMethods(file).xTruncate(real(file), size);
}

// The shared memory is made by writing to its file; a region it does not have yet cannot be made.
int mapSharedMemory(sqlite3_file* file, int region, int size, int extend, void volatile** memory)
{
    const int result = realMethods(file).xShmMap(real(file), region, size, g_full ? 0 : extend, memory);
    if (result == SQLITE_OK && *memory == nullptr && extend)
        return SQLITE_IOERR_SHMSIZE;
    return result;
}

int fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pages)
{
    if (realMethods(file).iVersion < 3) {
        *pages = nullptr;
        return SQLITE_OK;
    }
    return realMethods(file).xFetch(real(file), offset, amount, pages);
}

int unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pages)
{
    return realMethods(file).iVersion < 3 ? SQLITE_OK : realMethods(file).xUnfetch(real(file), offset, pages);
}

const sqlite3_io_methods kMethods = {
    3,
    [](sqlite3_file* file) { return realMethods(file).xClose(real(file)); },
    [](sqlite3_file* file, void* into, int amount, sqlite3_int64 offset) {
        return realMethods(file).xRead(real(file), into, amount, offset);
    },
    write,
    truncate,
    [](sqlite3_file* file, int flags) { return realMethods(file).xSync(real(file), flags); },
    [](sqlite3_file* file, sqlite3_int64* size) { return realMethods(file).xFileSize(real(file), size); },
    [](sqlite3_file* file, int lock) { return realMethods(file).xLock(real(file), lock); },
    [](sqlite3_file* file, int lock) { return realMethods(file).xUnlock(real(file), lock); },
    [](sqlite3_file* file, int* reserved) {
        return realMethods(file).xCheckReservedLock(real(file), reserved);
    },
    [](sqlite3_file* file, int operation, void* argument) {
        return realMethods(file).xFileControl(real(file), operation, argument);
    },
    [](sqlite3_file* file) { return realMethods(file).xSectorSize(real(file)); },
    [](sqlite3_file* file) { return realMethods(file).xDeviceCharacteristics(real(file)); },
    mapSharedMemory,
    [](sqlite3_file* file, int offset, int count, int flags) {
        return realMethods(file).xShmLock(real(file), offset, count, flags);
    },
    [](sqlite3_file* file) { realMethods(file).xShmBarrier(real(file)); },
    [](sqlite3_file* file, int remove) { return realMethods(file).xShmUnmap(real(file), remove); },
    fetch,
    unfetch,
};

int openOnFullDisk(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* full = reinterpret_cast<FullFile*>(file);
    full->real = reinterpret_cast<sqlite3_file*>(full + 1);
    const int result = g_disk->xOpen(g_disk, name, full->real, flags, outFlags);
    full->base.pMethods = full->real->pMethods ? &kMethods : nullptr;
    return result;
}

} // namespace

FullDisk::FullDisk()
{
    sqlite3_initialize();
    g_disk = sqlite3_vfs_find(nullptr);
    g_fullDisk = *g_disk;
    g_fullDisk.zName = "fulldisk";
    g_fullDisk.szOsFile = int(sizeof(FullFile)) + g_disk->szOsFile;
    g_fullDisk.xOpen = openOnFullDisk;
    sqlite3_vfs_register(&g_fullDisk, 1);
    g_full = true;
}

FullDisk::~FullDisk()
{
    g_full = false;
    sqlite3_vfs_unregister(&g_fullDisk);
    sqlite3_vfs_register(g_disk, 1);
}
