/*
 * Registers a SQLite file system that hands its calls on to the default one and steps in at writes
 * alone. Open lets the system open the file, then points the file at a copy of the system's method
 * table in which the write is replaced. That write asks SmallDisk for room before it calls the
 * system's. The other file methods get the same sqlite3_file and work unchanged, because the
 * system's own data still lies at its start.
 */
#include "engine/platform/SmallDiskVfs.h"

#include "engine/platform/SmallDisk.h"

#include <sqlite3.h>

#include <mutex>

namespace engine
{
namespace
{

// Kept behind the system's own file, in the room that the file system asks SQLite to give each open file.
struct Extra
{
    // A copy for each open file, since pMethods has to point at a table that lives as long as the
    // file is open.
    sqlite3_io_methods methods; // the system's, but for the write
    const sqlite3_io_methods* system;
    const char* path; // SQLite keeps it until the file is closed; null for its temporary files
};

sqlite3_vfs* System(sqlite3_vfs* vfs)
{
    return static_cast<sqlite3_vfs*>(vfs->pAppData);
}

int SystemFileSize()
{
    const int size = sqlite3_vfs_find(nullptr)->szOsFile;
    const int alignment = alignof(Extra);
    // Rounds up so that Extra is properly aligned behind the system's data: with an alignment of
    // 8, a size of 100 becomes 104, and 104 stays 104.
    return (size + alignment - 1) / alignment * alignment;
}

Extra& ExtraOf(sqlite3_file* file)
{
    static const int offset = SystemFileSize();
    return *reinterpret_cast<Extra*>(reinterpret_cast<char*>(file) + offset);
}

int Write(sqlite3_file* file, const void* bytes, int amount, sqlite3_int64 offset)
{
    const Extra& extra = ExtraOf(file);
    // The check comes before the system's write, so a refused write leaves the file as it was.
    // Temporary files have no path and are not limited.
    if (extra.path && !SmallDisk::HasRoomFor(extra.path, static_cast<std::uintmax_t>(amount)))
        return SQLITE_FULL;
    return extra.system->xWrite(file, bytes, amount, offset);
}

int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    // The system's functions get their own sqlite3_vfs, not this one, because they may read their
    // own data from it.
    const int status = System(vfs)->xOpen(System(vfs), name, file, flags, outFlags);
    // This asks for the methods, not the status: SQLite closes a file whose methods are set even
    // when opening it failed, and leaves one without methods alone.
    if (file->pMethods)
    {
        Extra& extra = ExtraOf(file);
        // The system's table must be noted and copied before pMethods is turned to the copy;
        // otherwise Write would find itself as the system's write and call itself without end.
        extra.system = file->pMethods;
        extra.methods = *file->pMethods;
        extra.methods.xWrite = Write;
        extra.path = name;
        file->pMethods = &extra.methods;
    }
    return status;
}

// The rest is the system's.
int Delete(sqlite3_vfs* vfs, const char* name, int syncDir)
{
    return System(vfs)->xDelete(System(vfs), name, syncDir);
}

int Access(sqlite3_vfs* vfs, const char* name, int flags, int* result)
{
    return System(vfs)->xAccess(System(vfs), name, flags, result);
}

int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out)
{
    return System(vfs)->xFullPathname(System(vfs), name, size, out);
}

void* DlOpen(sqlite3_vfs* vfs, const char* name)
{
    return System(vfs)->xDlOpen(System(vfs), name);
}

void DlError(sqlite3_vfs* vfs, int size, char* message)
{
    System(vfs)->xDlError(System(vfs), size, message);
}

void (*DlSym(sqlite3_vfs* vfs, void* library, const char* symbol))()
{
    return System(vfs)->xDlSym(System(vfs), library, symbol);
}

void DlClose(sqlite3_vfs* vfs, void* library)
{
    System(vfs)->xDlClose(System(vfs), library);
}

int Randomness(sqlite3_vfs* vfs, int size, char* out)
{
    return System(vfs)->xRandomness(System(vfs), size, out);
}

int Sleep(sqlite3_vfs* vfs, int microseconds)
{
    return System(vfs)->xSleep(System(vfs), microseconds);
}

int CurrentTime(sqlite3_vfs* vfs, double* time)
{
    return System(vfs)->xCurrentTime(System(vfs), time);
}

int GetLastError(sqlite3_vfs* vfs, int size, char* message)
{
    return System(vfs)->xGetLastError(System(vfs), size, message);
}

int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* time)
{
    return System(vfs)->xCurrentTimeInt64(System(vfs), time);
}

} // namespace

const char* SmallDiskVfs()
{
    static constexpr const char* kName = "small-disk";
    static std::once_flag registered;
    std::call_once(registered, [] {
        sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
        // Static because SQLite keeps the pointer. Version 2 reaches as far as xCurrentTimeInt64;
        // the system call entries belong to version 3 and stay null.
        static sqlite3_vfs vfs = {.iVersion = 2,
                                  .szOsFile = SystemFileSize() + static_cast<int>(sizeof(Extra)),
                                  .mxPathname = system->mxPathname,
                                  .pNext = nullptr,
                                  .zName = kName,
                                  .pAppData = system,
                                  .xOpen = Open,
                                  .xDelete = Delete,
                                  .xAccess = Access,
                                  .xFullPathname = FullPathname,
                                  .xDlOpen = DlOpen,
                                  .xDlError = DlError,
                                  .xDlSym = DlSym,
                                  .xDlClose = DlClose,
                                  .xRandomness = Randomness,
                                  .xSleep = Sleep,
                                  .xCurrentTime = CurrentTime,
                                  .xGetLastError = GetLastError,
                                  .xCurrentTimeInt64 = CurrentTimeInt64,
                                  .xSetSystemCall = nullptr,
                                  .xGetSystemCall = nullptr,
                                  .xNextSystemCall = nullptr};
        // The 0 keeps this from becoming the default, so sqlite3_vfs_find(nullptr) still finds the
        // system's when ExtraOf first works out its offset.
        sqlite3_vfs_register(&vfs, 0);
    });
    return kName;
}

} // namespace engine
