// Synthesises the game's sounds into a folder.

#include "clips.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

void save(const std::filesystem::path& file, const lt::Track& track) {
    std::ofstream out(file, std::ios::binary);
    // Flushing inside the condition brings out errors that buffering would hide until the
    // destructor, which reports nothing. A file that could not be opened ends up here too.
    if (!(out << track.wav()).flush())
        throw std::runtime_error("Cannot write " + file.string());
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 2)
        throw std::runtime_error("Usage: lettertrail-sounds FOLDER");
    const std::filesystem::path folder = argv[1];
    // An existing folder is no error, so a repeated run overwrites the clips.
    std::filesystem::create_directories(folder);
    for (const auto& [name, track] : lt::composeEffects())
        save(folder / (name + ".wav"), track);
    save(folder / "music.wav", lt::composeMusic());
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
