#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lt {

/// Encrypts short secrets with a key that stays in the device's secure store.
class KeyStore {
public:
    virtual ~KeyStore() = default;

    /// A printable text. Nothing when no key can be had.
    virtual std::optional<std::string> encrypt(std::string_view secret) = 0;
    /// Nothing when the text was changed, or made with another key.
    virtual std::optional<std::string> decrypt(std::string_view text) = 0;
    /// Whether the text has the form that `encrypt` gives.
    virtual bool isEncrypted(std::string_view text) const = 0;
};

} // namespace lt
