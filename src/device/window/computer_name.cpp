#include "device/window/computer_name.h"

#include "base/unicode.h"

#include <array>
#include <fstream>
#include <unistd.h>

namespace lt {

std::string computerName(const std::filesystem::path& root, std::string_view hostName) {
    // The firmware's tables on a PC, the device tree on a single-board computer; the tree's text ends in a NUL.
    for (const char* file : {"sys/class/dmi/id/product_name", "sys/firmware/devicetree/base/model"})
        if (std::string name; std::getline(std::ifstream(root / file), name, '\0') && !trimmed(name).empty())
            return trimmed(name);
    return std::string(hostName);
}

std::string hostName() {
    std::array<char, 256> name{};
    return gethostname(name.data(), name.size() - 1) == 0 ? std::string(name.data()) : "";
}

} // namespace lt
