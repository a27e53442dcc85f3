#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lt {

std::optional<std::string> readFile(const std::filesystem::path& file);

/// Replaces the file, readable by its owner alone, so that a crash at any moment leaves the old or the new content.
/// A failure is logged, leaves the old file and answers false.
bool writeFileAtomically(const std::filesystem::path& file, std::string_view content);

/// Renames a damaged file to the first free name of "NAME.damaged", "NAME.damaged.1" and so on, and gives that name;
/// nothing when it could not.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file);

/// Makes the file, if it exists, readable and writable by its owner alone: what the game keeps of the player (the
/// mail address, saves, coins, what the log says) is nobody else's business. Files of earlier versions included.
void restrictToOwner(const std::filesystem::path& file);

/// The folder of the running program.
std::filesystem::path programFolder();

} // namespace lt
