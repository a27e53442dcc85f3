#pragma once

#include <string>
#include <string_view>

namespace lt::server {

/// Must run before the functions below. Throws when the system offers no randomness.
void prepareSecrets();

/// Random bytes, written in hexadecimal.
std::string randomToken(size_t bytes = 16);
/// What is stored in place of a token, so that a copy of the database opens no door.
std::string digest(std::string_view token);
/// Takes the same time wherever two texts of one length differ.
bool sameSecret(std::string_view one, std::string_view other);

// Argon2id. Both take tens of milliseconds, so they belong on a worker.
std::string hashPassword(std::string_view password);
bool verifyPassword(const std::string& hash, std::string_view password);

} // namespace lt::server
