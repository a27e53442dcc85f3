/*
 * Makes random tokens, digests them for storage and hashes passwords, all through libsodium, which
 * must be initialised first.
 */
#include "server/core/secrets.h"

#include <array>
#include <sodium.h>
#include <span>
#include <stdexcept>
#include <vector>

namespace lt::server {
namespace {

constexpr unsigned passwordPasses = 3;
constexpr size_t passwordMemory = 32 << 20;

std::string hexadecimal(std::span<const unsigned char> bytes) {
    std::string text(bytes.size() * 2, '\0');
    // The terminating zero that libsodium adds lands on the string's own terminator, hence the one
    // byte more.
    sodium_bin2hex(text.data(), text.size() + 1, bytes.data(), bytes.size());
    return text;
}

} // namespace

void prepareSecrets() {
    // A repeated call returns 1, which is no failure.
    if (sodium_init() < 0)
        throw std::runtime_error("cannot start libsodium");
}

std::string randomToken(size_t bytes) {
    std::vector<unsigned char> random(bytes);
    randombytes_buf(random.data(), random.size());
    return hexadecimal(random);
}

std::string digest(std::string_view token) {
    // 20 bytes become 40 digits. No key or salt enters, so the same token always gives the same
    // digest.
    std::array<unsigned char, 20> hash;
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                       nullptr, 0);
    return hexadecimal(hash);
}

bool sameSecret(std::string_view one, std::string_view other) {
    // The sizes are compared first because sodium_memcmp reads the same count from both.
    return one.size() == other.size() && sodium_memcmp(one.data(), other.data(), one.size()) == 0;
}

std::string hashPassword(std::string_view password) {
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, password.data(), password.size(), passwordPasses, passwordMemory,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("no memory to hash a password");
    // The text carries its salt and costs, so verifying needs neither, and hashes made with other
    // costs stay valid.
    return hash;
}

bool verifyPassword(const std::string& hash, std::string_view password) {
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

} // namespace lt::server
