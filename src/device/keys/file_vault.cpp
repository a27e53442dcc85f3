/*
 * Keeps the key as the whole content of one file, which a new key replaces atomically.
 */
#include "base/files.h"
#include "device/keys/key_vault.h"

namespace lt {
namespace {

class FileVault final : public KeyVault {
public:
    explicit FileVault(std::filesystem::path file) : _file(std::move(file)) {}

    std::optional<std::string> load() override { return isAbsent() ? "" : readFile(_file); }

    bool store(const std::string& key) override {
        // An existing file is moved aside first; if that fails, nothing is written.
        return (isAbsent() || moveAside(_file)) && writeFileAtomically(_file, key);
    }

private:
    bool isAbsent() const {
        std::error_code error;
        // An error counts as present, so that load does not mistake an unreachable file for an
        // empty vault.
        return !std::filesystem::exists(_file, error) && !error;
    }

    std::filesystem::path _file;
};

} // namespace

std::unique_ptr<KeyVault> makeFileVault(std::filesystem::path file) {
    return std::make_unique<FileVault>(std::move(file));
}

} // namespace lt
