/*
 * Seals short secrets with libsodium's secretbox and writes them as printable text behind a
 * prefix. Each vault is wrapped in a VaultKey, which asks it for its key at the first need and
 * remembers the answer. Encryption goes through the vaults in order and uses the first that has a
 * key or accepts a new one; decryption tries them all in the same order until one key fits.
 */
#include "device/keys/sodium_key_store.h"

#include <sodium.h>
#include <utility>

namespace lt {
namespace {

using Bytes = std::vector<unsigned char>;

constexpr std::string_view prefix = "sealed1:";
constexpr int base64 = sodium_base64_VARIANT_URLSAFE_NO_PADDING;
constexpr size_t nonceSize = crypto_secretbox_NONCEBYTES;
// 24 bytes of nonce and 16 of authentication code make 40, the size of a box with an empty secret.
constexpr size_t overhead = nonceSize + crypto_secretbox_MACBYTES;

std::string encode(const Bytes& bytes) {
    // The length counts a terminating zero, 44 for a key of 32 bytes. Returning the char pointer
    // builds a new string that stops before it, with 43 characters.
    std::string text(sodium_base64_encoded_len(bytes.size(), base64), '\0');
    return sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), base64);
}

/// Empty when the text is not Base64.
Bytes decode(std::string_view text) {
    Bytes bytes(text.size() + 1);
    size_t size = 0;
    // Without a pointer for the end of the parsed part, trailing characters that are not Base64
    // make the call fail.
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &size, nullptr, base64) != 0)
        return {};
    bytes.resize(size);
    return bytes;
}

Bytes randomBytes(size_t count) {
    Bytes bytes(count);
    randombytes_buf(bytes.data(), count);
    return bytes;
}

/// One vault's key, fetched or made on demand.
class VaultKey {
public:
    explicit VaultKey(std::unique_ptr<KeyVault> vault) : _vault(std::move(vault)) {}

    const unsigned char* existing() {
        // Marked as asked before the attempt, so that a vault that fails is not asked again. If
        // libsodium cannot start, _mayCreate stays false and no key is made.
        if (!std::exchange(_asked, true) && sodium_init() >= 0) {
            const auto stored = _vault->load();
            _mayCreate = stored.has_value();
            _key = decode(stored.value_or(""));
        }
        // A stored text that does not decode to exactly 32 bytes counts as no key.
        return _key.size() == crypto_secretbox_KEYBYTES ? _key.data() : nullptr;
    }

    const unsigned char* existingOrNew() {
        // existing() must run first, since it sets _mayCreate. The exchange allows a single
        // attempt, and the key is kept only once the vault has stored it: a secret sealed with a
        // lost key could not be opened in a later run.
        if (!existing() && std::exchange(_mayCreate, false))
            if (Bytes key = randomBytes(crypto_secretbox_KEYBYTES); _vault->store(encode(key)))
                _key = std::move(key);
        return existing();
    }

private:
    std::unique_ptr<KeyVault> _vault;
    Bytes _key;
    bool _asked = false;
    bool _mayCreate = false; ///< a vault that did not answer may hold a key, which must not be replaced
};

std::string seal(std::string_view secret, const unsigned char* key) {
    // The box is the nonce, then the code, then the ciphertext: a secret of 10 bytes gives 50. The
    // nonce is random for each call, because one key must not use the same nonce twice.
    Bytes box = randomBytes(nonceSize);
    box.resize(overhead + secret.size());
    crypto_secretbox_easy(&box[nonceSize], reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                          box.data(), key);
    return std::string(prefix) + encode(box);
}

std::optional<std::string> unseal(const Bytes& box, const unsigned char* key) {
    // The box must hold at least `overhead` bytes, or the subtraction wraps around; decrypt makes
    // sure of it through isEncrypted.
    std::string secret(box.size() - overhead, '\0');
    if (!key || crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(secret.data()), &box[nonceSize],
                                           box.size() - nonceSize, box.data(), key) != 0)
        return std::nullopt;
    return secret;
}

class SodiumKeyStore final : public KeyStore {
public:
    explicit SodiumKeyStore(std::vector<std::unique_ptr<KeyVault>> vaults) {
        for (auto& vault : vaults)
            _keys.emplace_back(std::move(vault));
    }

    std::optional<std::string> encrypt(std::string_view secret) override {
        for (VaultKey& key : _keys)
            if (const unsigned char* bytes = key.existingOrNew())
                return seal(secret, bytes);
        return std::nullopt;
    }

    std::optional<std::string> decrypt(std::string_view text) override {
        if (!isEncrypted(text))
            return std::nullopt;
        const Bytes box = decode(text.substr(prefix.size()));
        // A wrong key fails the authentication instead of giving garbage, so trying each in turn
        // is sound.
        for (VaultKey& key : _keys)
            if (auto secret = unseal(box, key.existing()))
                return secret;
        return std::nullopt;
    }

    bool isEncrypted(std::string_view text) const override {
        // Looks at the form alone, so it asks no vault and does not tell whether a key fits.
        return text.starts_with(prefix) && decode(text.substr(prefix.size())).size() >= overhead;
    }

private:
    std::vector<VaultKey> _keys;
};

} // namespace

std::unique_ptr<KeyStore> makeKeyStore(std::vector<std::unique_ptr<KeyVault>> vaults) {
    return std::make_unique<SodiumKeyStore>(std::move(vaults));
}

std::unique_ptr<KeyStore> makeFileKeyStore(const std::filesystem::path& folder) {
    std::vector<std::unique_ptr<KeyVault>> vaults;
    vaults.push_back(makeFileVault(folder / "key"));
    return makeKeyStore(std::move(vaults));
}

std::unique_ptr<KeyStore> makeDesktopKeyStore(const std::filesystem::path& folder) {
    std::vector<std::unique_ptr<KeyVault>> vaults;
    // The order is the preference: the file gets a key only when the secret service gives none and
    // takes none.
    vaults.push_back(makeSecretServiceVault());
    vaults.push_back(makeFileVault(folder / "key"));
    return makeKeyStore(std::move(vaults));
}

} // namespace lt
