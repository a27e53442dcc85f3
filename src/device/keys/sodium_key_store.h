#pragma once

#include "device/keys/key_vault.h"
#include "engine/devices/key_store.h"

#include <vector>

namespace lt {

/// Authenticated encryption with the key of the first vault that has one or takes one. Decryption tries the key of
/// every vault, since the first may have been out of reach in an earlier run. A vault is asked once, when first needed.
std::unique_ptr<KeyStore> makeKeyStore(std::vector<std::unique_ptr<KeyVault>> vaults);

/// Keeps its key in the file "key" of that folder.
std::unique_ptr<KeyStore> makeFileKeyStore(const std::filesystem::path& folder);

/// Keeps its key in the desktop's secret service, and where none answers, in that file.
std::unique_ptr<KeyStore> makeDesktopKeyStore(const std::filesystem::path& folder);

} // namespace lt
