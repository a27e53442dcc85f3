#include "device/window/computer_name.h"

#include "base/unicode.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <unistd.h>

namespace lt {

namespace {

/// What boards ship with where their maker left the product's name to be filled in.
bool isPlaceholder(const std::string& name) {
    static const std::array placeholders{
        "to be filled by o.e.m.", "system product name", "default string", "not applicable",
        "not specified",          "system name",         "none",           "o.e.m."};
    const std::string lower = toLower(name);
    return std::ranges::find(placeholders, lower) != placeholders.end();
}

} // namespace

std::string computerName(const std::filesystem::path& root, std::string_view hostName) {
    // The firmware's tables on a PC, the device tree on a single-board computer; the tree's text ends in a NUL.
    for (const char* file : {"sys/class/dmi/id/product_name", "sys/firmware/devicetree/base/model"})
        if (std::string name; std::getline(std::ifstream(root / file), name, '\0') && !trimmed(name).empty() &&
                              !isPlaceholder(trimmed(name)))
            return trimmed(name);
    return std::string(hostName);
}

std::string hostName() {
    std::array<char, 256> name{};
    return gethostname(name.data(), name.size() - 1) == 0 ? std::string(name.data()) : "";
}

} // namespace lt
