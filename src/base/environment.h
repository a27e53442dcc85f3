#pragma once

#include "base/preferences.h"
#include "base/tasks.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace lt {

struct Folders {
    std::filesystem::path data;   ///< the user's preferences and dictionaries
    std::filesystem::path assets; ///< what is packed with the application
};

/// Makes the data folder if need be, readable by its owner alone, and gives it back; also the server's. Throws,
/// naming the cause, when it cannot be written.
const std::filesystem::path& prepareDataFolder(const std::filesystem::path& folder);

/// The folders, the preferences and the tasks of one run. While it lives, the functions below reach it.
class Environment {
public:
    /// Creates the data folder. Throws, naming the cause, when it cannot be written.
    explicit Environment(Folders given);
    Environment(const Environment&) = delete;
    ~Environment();

    const Folders folders;
    Preferences preferences;
    Tasks tasks;
};

Preferences& preferences();
Tasks& tasks();
const std::filesystem::path& dataFolder();
/// `name` is relative to the assets and has its extension: "Dictionary/words0.xml".
std::filesystem::path assetPath(std::string_view name);
/// Throws, naming the file, when it is missing.
std::string readAsset(std::string_view name);

/// Beside the program in a build folder, else in the installation's share/games/lettertrail.
std::filesystem::path defaultAssetFolder();
/// Our folder in the user's XDG data folder.
std::filesystem::path defaultDataFolder();

} // namespace lt
