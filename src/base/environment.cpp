#include "base/environment.h"

#include "base/files.h"

#include <cassert>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

namespace lt {
namespace {

namespace fs = std::filesystem;

Environment* current = nullptr;

Environment& environment() {
    assert(current && "no Environment exists");
    return *current;
}

} // namespace

const fs::path& prepareDataFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // Also a folder made by an earlier version, which left it open to every user of the computer, or one made by
    // hand. One that is somebody else's stays as its owner wants it, and so does one that users share, such as /tmp.
    std::error_code notOurs;
    if (!error && (fs::status(folder, error).permissions() & fs::perms::sticky_bit) == fs::perms::none)
        fs::permissions(folder, fs::perms::owner_all, notOurs);
    if (!error && access(folder.c_str(), W_OK | X_OK) != 0)
        error.assign(errno, std::generic_category());
    if (error)
        throw std::runtime_error("cannot write to the data folder " + folder.string() + ": " + error.message());
    return folder;
}

Environment::Environment(Folders given)
    : folders(std::move(given)), preferences(prepareDataFolder(folders.data) / "preferences.db") {
    assert(!current && "only one Environment may exist at a time");
    current = this;
    for (const char* file : {"preferences.db", "preferences.db-wal", "preferences.db-shm"})
        restrictToOwner(folders.data / file);
}

Environment::~Environment() {
    current = nullptr;
}

Preferences& preferences() {
    return environment().preferences;
}

Tasks& tasks() {
    return environment().tasks;
}

const fs::path& dataFolder() {
    return environment().folders.data;
}

fs::path assetPath(std::string_view name) {
    return environment().folders.assets / name;
}

std::string readAsset(std::string_view name) {
    auto content = readFile(assetPath(name));
    if (!content)
        throw std::runtime_error("missing asset " + assetPath(name).string());
    return std::move(*content);
}

fs::path defaultAssetFolder() {
    const fs::path beside = programFolder() / "assets";
    // Apart from the data folder, which with the prefix ~/.local is ~/.local/share/lettertrail.
    const fs::path installed = programFolder().parent_path() / "share" / "games" / "lettertrail";
    return !fs::exists(beside) && fs::exists(installed) ? installed : beside;
}

fs::path defaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return fs::path(data) / "lettertrail";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local" / "share" / "lettertrail";
}

} // namespace lt
