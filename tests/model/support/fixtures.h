#pragma once

#include "model/config/core_config_controller.h"
#include "model/model_lifetime.h"
#include "model/support/play.h"
#include "support/test_environment.h"

#include <gmock/gmock.h>

namespace lt {

/// A fresh model on an empty data folder, with the built assets.
class ModelTest : public testing::Test {
protected:
    ModelTest() = default;
    explicit ModelTest(const std::filesystem::path& assets) : environment(assets) {}

    /// What a new start would find: only what has been flushed.
    static Preferences onDisk() { return Preferences(dataFolder() / "preferences.db"); }

    TestEnvironment environment;
    ModelLifetime lifetime;
    CoreController& core = CoreController::CoreBuild();
};

/// Assets with two small dictionaries: version 7, and the English words given.
class SmallAssets {
public:
    explicit SmallAssets(std::initializer_list<std::string> english);

protected:
    TempFolder assets;
};

/// A dictionary file of these words, each described as "about WORD".
std::string dictionaryOf(std::initializer_list<std::string> words);

} // namespace lt
