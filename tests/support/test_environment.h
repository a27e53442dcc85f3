#pragma once

#include "base/environment.h"
#include "base/installation.h"
#include "support/temp_folder.h"

#include <string>

namespace lt {

/// An empty data folder, the built assets, a fixed seed, a clock that stands still and a log that can be read.
class TestEnvironment {
public:
    explicit TestEnvironment(const std::filesystem::path& assets = defaultAssetFolder());
    ~TestEnvironment();

    /// "yyyy/MM/dd HH:mm:ss"
    static void setNow(std::string_view time);

    std::string log;
    /// What `installation()` answers; a test may change it.
    Installation settings{InstallationSettings::load(defaultAssetFolder())};

private:
    TempFolder _folder;
    Environment _environment;
};

} // namespace lt
