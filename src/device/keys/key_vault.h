#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace lt {

/// A place for the key store's one key, a printable text.
class KeyVault {
public:
    virtual ~KeyVault() = default;

    /// Empty when the vault holds no key; nothing when the vault cannot be reached.
    virtual std::optional<std::string> load() = 0;
    virtual bool store(const std::string& key) = 0;
};

/// A file that its owner alone can read.
std::unique_ptr<KeyVault> makeFileVault(std::filesystem::path file);

/// The desktop's secret service. One that has not answered after two seconds counts as absent.
std::unique_ptr<KeyVault> makeSecretServiceVault();

} // namespace lt
