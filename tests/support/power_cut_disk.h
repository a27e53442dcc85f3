#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <vector>

namespace lt {

/// A disk that a power cut can strike. While it lives, SQLite's default file system in this process is one over the
/// real files that remembers, for each file in `folder`, what has been written to it since its last sync. `cut`
/// writes out what such a disk could hold if the power went at that moment: the page cache, and with it every write
/// that no sync has taken to the disk, is lost, and the disk may have taken any of those writes' blocks in any order.
class PowerCutDisk {
public:
    enum class Kept {
        syncedOnly, ///< nothing after each file's last sync
        someBlocks, ///< besides, a random half of the 4 KiB blocks written since, in no particular order
    };

    explicit PowerCutDisk(std::filesystem::path folder);
    PowerCutDisk(const PowerCutDisk&) = delete;
    ~PowerCutDisk();

    /// Writes into `image`, under their own names, the files of the folder as the disk could hold them now. Every
    /// write, truncation and sync of another thread comes wholly before the cut or wholly after it.
    void cut(const std::filesystem::path& image, Kept kept, std::mt19937& chance);
    /// Syncs of files in the folder so far.
    int syncs();
    /// While on, every sync of a file in the folder fails, as a failing disk's would.
    void failSyncs(bool failing);

    // What the file system reports; for it alone.
    struct Change {
        std::int64_t offset = 0;
        std::string bytes;      ///< written at `offset`
        bool truncates = false; ///< else the file is cut to `offset` bytes
    };
    bool tracks(const std::string& path) const;
    void opened(const std::string& path);
    void changed(const std::string& path, Change change);
    void synced(const std::string& path);
    void deleted(const std::string& path);
    std::mutex& mutex() { return _mutex; }
    bool syncsFail() const { return _syncsFail; }

private:
    struct File {
        std::string durable; ///< as of its last sync
        std::vector<Change> pending;
    };

    const std::filesystem::path _folder;
    std::mutex _mutex;
    std::map<std::string, File> _files;
    int _syncs = 0;
    bool _syncsFail = false;
};

} // namespace lt
