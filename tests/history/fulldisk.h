#pragma once

// A full disk under SQLite for as long as it lives: every write and truncation fails with
// SQLITE_FULL, and shared memory that would have to grow fails as it does on a full disk, while
// reading goes on. It stands in front of the system's VFS as the default one, so that the
// connections Qt opens meanwhile meet it; those opened before keep the real disk, and those
// opened meanwhile find room again once it is gone.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
};
