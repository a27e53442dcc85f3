/*
 * Puts an SQLite file system over the "unix" one and records, for files directly in the watched
 * folder, the writes and truncations since their last sync. SQLite enters through the tables `vfs`
 * and `methods`; their functions call the real file system and report what succeeded to the disk
 * in `current`. A sync folds the pending changes into the durable content, and a cut builds its
 * image from the durable content and, if wanted, random parts of the pending changes. The
 * reporting functions hold the disk's mutex, because opened, changed, synced and deleted do not
 * lock it themselves.
 */
#include "support/power_cut_disk.h"

#include "base/files.h"

#include <cassert>
#include <cstring>
#include <sqlite3.h>

namespace lt {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t blockSize = 4096;

// The callbacks reach the disk and the real file system through these two, which is why only one
// disk can live at a time.
PowerCutDisk* current = nullptr;
sqlite3_vfs* real = nullptr;

/// Our file, with the real one's behind it in the same allocation.
struct WatchedFile {
    // Has to come first: SQLite knows the file by a pointer to this member, and `watched` casts
    // that pointer back to the whole.
    sqlite3_file base;
    sqlite3_file* real;
    std::string path; ///< empty when the disk does not track it
};

WatchedFile& watched(sqlite3_file* file) {
    return *reinterpret_cast<WatchedFile*>(file);
}

sqlite3_file* realOf(sqlite3_file* file) {
    return watched(file).real;
}

int closeWatched(sqlite3_file* file) {
    WatchedFile& self = watched(file);
    const int result = self.real->pMethods ? self.real->pMethods->xClose(self.real) : SQLITE_OK;
    // SQLite releases the memory of a file without running destructors, so the string that
    // openWatched constructed there is destroyed by hand.
    self.path.~basic_string();
    return result;
}

int readWatched(sqlite3_file* file, void* into, int amount, sqlite3_int64 offset) {
    return realOf(file)->pMethods->xRead(realOf(file), into, amount, offset);
}

int writeWatched(sqlite3_file* file, const void* bytes, int amount, sqlite3_int64 offset) {
    WatchedFile& self = watched(file);
    // Held over the real write and its record together, so that the pending changes stand in the
    // order in which the real file took them. A cut that reads the records waits for both.
    const std::scoped_lock lock(current->mutex());
    const int result = self.real->pMethods->xWrite(self.real, bytes, amount, offset);
    if (result == SQLITE_OK && !self.path.empty())
        current->changed(self.path, {.offset = offset, .bytes = std::string(static_cast<const char*>(bytes), amount)});
    return result;
}

int truncateWatched(sqlite3_file* file, sqlite3_int64 size) {
    WatchedFile& self = watched(file);
    const std::scoped_lock lock(current->mutex());
    const int result = self.real->pMethods->xTruncate(self.real, size);
    if (result == SQLITE_OK && !self.path.empty())
        current->changed(self.path, {.offset = size, .truncates = true});
    return result;
}

int syncWatched(sqlite3_file* file, int flags) {
    WatchedFile& self = watched(file);
    const std::scoped_lock lock(current->mutex());
    // The real sync is not even tried, and the changes stay pending. A cut can still lose them,
    // and a later sync that succeeds makes them durable.
    if (!self.path.empty() && current->syncsFail())
        return SQLITE_IOERR_FSYNC;
    const int result = self.real->pMethods->xSync(self.real, flags);
    if (result == SQLITE_OK && !self.path.empty())
        current->synced(self.path);
    return result;
}

int sizeOfWatched(sqlite3_file* file, sqlite3_int64* size) {
    return realOf(file)->pMethods->xFileSize(realOf(file), size);
}

int lockWatched(sqlite3_file* file, int level) {
    return realOf(file)->pMethods->xLock(realOf(file), level);
}

int unlockWatched(sqlite3_file* file, int level) {
    return realOf(file)->pMethods->xUnlock(realOf(file), level);
}

int checkReservedLock(sqlite3_file* file, int* reserved) {
    return realOf(file)->pMethods->xCheckReservedLock(realOf(file), reserved);
}

int fileControl(sqlite3_file* file, int operation, void* argument) {
    return realOf(file)->pMethods->xFileControl(realOf(file), operation, argument);
}

int sectorSize(sqlite3_file* file) {
    return realOf(file)->pMethods->xSectorSize(realOf(file));
}

/// Without the claims of atomic or ordered writes that would let SQLite sync less.
int deviceCharacteristics(sqlite3_file* file) {
    return realOf(file)->pMethods->xDeviceCharacteristics(realOf(file)) &
           ~(SQLITE_IOCAP_SEQUENTIAL | SQLITE_IOCAP_SAFE_APPEND | SQLITE_IOCAP_ATOMIC | SQLITE_IOCAP_ATOMIC4K |
             SQLITE_IOCAP_BATCH_ATOMIC | SQLITE_IOCAP_POWERSAFE_OVERWRITE);
}

int mapShared(sqlite3_file* file, int page, int size, int extend, void volatile** memory) {
    return realOf(file)->pMethods->xShmMap(realOf(file), page, size, extend, memory);
}

int lockShared(sqlite3_file* file, int offset, int count, int flags) {
    return realOf(file)->pMethods->xShmLock(realOf(file), offset, count, flags);
}

void barrier(sqlite3_file* file) {
    realOf(file)->pMethods->xShmBarrier(realOf(file));
}

int unmapShared(sqlite3_file* file, int deleting) {
    return realOf(file)->pMethods->xShmUnmap(realOf(file), deleting);
}

/// No memory-mapped reads, which would need `xFetch`.
const sqlite3_io_methods methods{
    .iVersion = 2,
    .xClose = closeWatched,
    .xRead = readWatched,
    .xWrite = writeWatched,
    .xTruncate = truncateWatched,
    .xSync = syncWatched,
    .xFileSize = sizeOfWatched,
    .xLock = lockWatched,
    .xUnlock = unlockWatched,
    .xCheckReservedLock = checkReservedLock,
    .xFileControl = fileControl,
    .xSectorSize = sectorSize,
    .xDeviceCharacteristics = deviceCharacteristics,
    .xShmMap = mapShared,
    .xShmLock = lockShared,
    .xShmBarrier = barrier,
    .xShmUnmap = unmapShared,
    .xFetch = nullptr,
    .xUnfetch = nullptr,
};

int openWatched(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    // SQLite provides szOsFile raw bytes at `file`. The first part becomes our struct, and the
    // real file system gets the bytes right behind it.
    auto* self = new (file) WatchedFile{
        .base = {}, .real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + sizeof(WatchedFile))};
    std::memset(self->real, 0, real->szOsFile);
    const int result = real->xOpen(real, name, self->real, flags, outFlags);
    if (result != SQLITE_OK) {
        // The base still has no methods here, and SQLite does not close such a file, so
        // closeWatched will not come to destroy the string.
        self->path.~basic_string();
        return result;
    }
    self->base.pMethods = &methods;
    // SQLite passes no name for some temporary files. Their path stays empty, as does that of
    // files elsewhere, and the other functions then record nothing.
    if (name && current->tracks(name)) {
        self->path = name;
        const std::scoped_lock lock(current->mutex());
        current->opened(self->path);
    }
    return SQLITE_OK;
}

int deleteWatched(sqlite3_vfs*, const char* name, int syncDirectory) {
    const std::scoped_lock lock(current->mutex());
    const int result = real->xDelete(real, name, syncDirectory);
    // A deletion counts as durable at once: the next image lacks the file, with no sync needed.
    if (current->tracks(name))
        current->deleted(name);
    return result;
}

int accessReal(sqlite3_vfs*, const char* name, int flags, int* result) {
    return real->xAccess(real, name, flags, result);
}

int fullPathname(sqlite3_vfs*, const char* name, int size, char* into) {
    return real->xFullPathname(real, name, size, into);
}

void* openLibrary(sqlite3_vfs*, const char* name) {
    return real->xDlOpen(real, name);
}

void libraryError(sqlite3_vfs*, int size, char* into) {
    real->xDlError(real, size, into);
}

void (*librarySymbol(sqlite3_vfs*, void* library, const char* name))() {
    return real->xDlSym(real, library, name);
}

void closeLibrary(sqlite3_vfs*, void* library) {
    real->xDlClose(real, library);
}

int randomness(sqlite3_vfs*, int size, char* into) {
    return real->xRandomness(real, size, into);
}

int sleepReal(sqlite3_vfs*, int microseconds) {
    return real->xSleep(real, microseconds);
}

int currentTime(sqlite3_vfs*, double* now) {
    return real->xCurrentTime(real, now);
}

int lastError(sqlite3_vfs*, int size, char* into) {
    return real->xGetLastError(real, size, into);
}

int currentTime64(sqlite3_vfs*, sqlite3_int64* now) {
    return real->xCurrentTimeInt64(real, now);
}

// The two sizes depend on the real file system, so the constructor fills them in before it
// registers this table.
sqlite3_vfs vfs{
    .iVersion = 2,
    .szOsFile = 0,
    .mxPathname = 0,
    .pNext = nullptr,
    .zName = "power-cut",
    .pAppData = nullptr,
    .xOpen = openWatched,
    .xDelete = deleteWatched,
    .xAccess = accessReal,
    .xFullPathname = fullPathname,
    .xDlOpen = openLibrary,
    .xDlError = libraryError,
    .xDlSym = librarySymbol,
    .xDlClose = closeLibrary,
    .xRandomness = randomness,
    .xSleep = sleepReal,
    .xCurrentTime = currentTime,
    .xGetLastError = lastError,
    .xCurrentTimeInt64 = currentTime64,
    .xSetSystemCall = nullptr,
    .xGetSystemCall = nullptr,
    .xNextSystemCall = nullptr,
};

// A write beyond the end fills the gap with zero bytes, as a file would. Three bytes written at
// offset 5 into a content of two make it eight long, with bytes 2 to 4 zero.
void apply(std::string& content, const PowerCutDisk::Change& change) {
    if (change.truncates) {
        content.resize(change.offset);
        return;
    }
    const auto end = static_cast<size_t>(change.offset) + change.bytes.size();
    if (content.size() < end)
        content.resize(end);
    content.replace(change.offset, change.bytes.size(), change.bytes);
}

/// The change as the disk may have taken it: a truncation or not, and of a write any of its blocks.
void applySome(std::string& content, const PowerCutDisk::Change& change, std::mt19937& chance) {
    if (change.truncates) {
        if (chance() % 2)
            apply(content, change);
        return;
    }
    const std::int64_t end = change.offset + std::ssize(change.bytes);
    // The pieces end at multiples of the block size, wherever the write starts. 8000 bytes at
    // offset 1000 end at 9000 and fall into 1000 to 4096, 4096 to 8192 and 8192 to 9000, and each
    // has its own toss. A piece that is dropped leaves the older bytes in place.
    for (std::int64_t block = change.offset; block < end; block = (block / blockSize + 1) * blockSize) {
        const std::int64_t blockEnd = std::min(end, (block / blockSize + 1) * blockSize);
        if (chance() % 2)
            apply(content, {.offset = block, .bytes = change.bytes.substr(block - change.offset, blockEnd - block)});
    }
}

} // namespace

// The folder is stored in canonical form because `tracks` compares it with canonical parents; a
// symbolic link on the way would otherwise make them differ.
PowerCutDisk::PowerCutDisk(fs::path folder) : _folder(fs::weakly_canonical(std::move(folder))) {
    assert(!current && "one disk at a time");
    sqlite3_initialize();
    real = sqlite3_vfs_find("unix");
    // This is what SQLite allocates for each file, so it must hold our struct and the real file
    // system's behind it.
    vfs.szOsFile = static_cast<int>(sizeof(WatchedFile)) + real->szOsFile;
    vfs.mxPathname = real->mxPathname;
    current = this;
    // The 1 makes it the default, so code that opens a database without naming a file system gets
    // this one.
    sqlite3_vfs_register(&vfs, 1);
}

PowerCutDisk::~PowerCutDisk() {
    // Connections made through this disk must be closed by now, since writes, truncations and
    // syncs of their files use `current`.
    sqlite3_vfs_unregister(&vfs);
    sqlite3_vfs_register(real, 1);
    current = nullptr;
}

bool PowerCutDisk::tracks(const std::string& path) const {
    // Only the direct parent counts, so files in subfolders are not tracked.
    return fs::weakly_canonical(fs::path(path).parent_path()) == _folder;
}

void PowerCutDisk::opened(const std::string& path) {
    // What the file holds when it is first opened counts as durable. A second opening must not
    // read it again, because the real file may by then hold writes that no sync has covered.
    if (!_files.contains(path))
        _files[path].durable = readFile(path).value_or("");
}

void PowerCutDisk::changed(const std::string& path, Change change) {
    _files[path].pending.push_back(std::move(change));
}

void PowerCutDisk::synced(const std::string& path) {
    File& file = _files[path];
    // The order matters: of two writes to the same place the later one has to win, and a
    // truncation cuts only what came before it.
    for (const Change& change : file.pending)
        apply(file.durable, change);
    file.pending.clear();
    ++_syncs;
}

void PowerCutDisk::deleted(const std::string& path) {
    _files.erase(path);
}

void PowerCutDisk::cut(const fs::path& image, Kept kept, std::mt19937& chance) {
    const std::scoped_lock lock(_mutex);
    fs::create_directories(image);
    for (const auto& [path, file] : _files) {
        // Works on a copy and leaves the pending changes alone, so several different images can be
        // cut from one state. A new file that was never synced starts from an empty content.
        std::string content = file.durable;
        if (kept == Kept::someBlocks) {
            for (const Change& change : file.pending)
                applySome(content, change, chance);
        }
        writeFileAtomically(image / fs::path(path).filename(), content);
    }
}

void PowerCutDisk::failSyncs(bool failing) {
    const std::scoped_lock lock(_mutex);
    _syncsFail = failing;
}

int PowerCutDisk::syncs() {
    const std::scoped_lock lock(_mutex);
    return _syncs;
}

} // namespace lt
