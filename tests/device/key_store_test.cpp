/*
 * Checks that secrets stay readable across runs and that each key lands where it should. A new
 * store over the same folder or service plays a restart, since nothing but the key file or the
 * service's key carries over. One group of tests uses the key file alone, another puts a
 * switchable service ahead of it, and the last talks to a session bus that accepts connections but
 * stays silent.
 */
#include "device/keys/sodium_key_store.h"
#include "support/test_environment.h"

#include <fstream>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/un.h>

namespace lt {
namespace {

namespace fs = std::filesystem;

/// A secret service that the test can switch off.
struct Service {
    struct Vault : KeyVault {
        explicit Vault(Service& given) : service(given) {}
        std::optional<std::string> load() override {
            // An empty key from an answering service means that none was stored yet, while nullopt
            // means that the service did not answer.
            return service.answers ? std::optional(service.key) : std::nullopt;
        }
        // This replaces the key whatever the switch says, so a run that wrote a new key to a
        // silent service would lose the old one and fail the test below.
        bool store(const std::string& key) override { return !(service.key = key).empty(); }
        Service& service;
    };

    std::unique_ptr<KeyStore> keyStore() {
        std::vector<std::unique_ptr<KeyVault>> vaults;
        // The order counts: the service is asked first, and the file takes over when it does not
        // answer.
        vaults.push_back(std::make_unique<Vault>(*this));
        vaults.push_back(makeFileVault(dataFolder() / "key"));
        return makeKeyStore(std::move(vaults));
    }

    std::string key;
    bool answers = true;
};

struct KeyStoreTest : testing::Test, TestEnvironment {
    const fs::path keyFile = dataFolder() / "key";
};

TEST_F(KeyStoreTest, SecretsSurviveARestartUnderAKeyOfTheOwnerAlone) {
    const auto store = makeFileKeyStore(dataFolder());
    // Creating a store writes nothing; the key file appears with the first encryption.
    EXPECT_FALSE(fs::exists(keyFile));
    for (const std::string secret : {"пароль", ""}) {
        const std::string sealed = store->encrypt(secret).value();
        EXPECT_TRUE(store->isEncrypted(sealed));
        // The same text encrypted twice must differ, so that equal secrets cannot be told from
        // their sealed forms.
        EXPECT_NE(store->encrypt(secret), sealed);
        EXPECT_EQ(makeFileKeyStore(dataFolder())->decrypt(sealed), secret);
    }
    EXPECT_EQ(fs::status(keyFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(KeyStoreTest, ChangedOrForeignTextsAreRefused) {
    const auto store = makeFileKeyStore(dataFolder());
    const std::string sealed = store->encrypt("secret").value();
    std::string changed = sealed;
    // Picks a letter that differs from the present one, so the text is changed whatever stood
    // there.
    changed[20] = changed[20] == 'A' ? 'B' : 'A';
    EXPECT_EQ(store->decrypt(changed), std::nullopt);
    for (const std::string& text : {std::string(), std::string("secret"), sealed.substr(0, 20)}) {
        EXPECT_FALSE(store->isEncrypted(text));
        EXPECT_EQ(store->decrypt(text), std::nullopt);
    }

    std::ofstream(keyFile) << "damaged";
    // A new store has to read the damaged file. It cannot open the old text, but it sets the file
    // aside as key.damaged and goes on with a new key.
    const auto restarted = makeFileKeyStore(dataFolder());
    EXPECT_EQ(restarted->decrypt(sealed), std::nullopt);
    EXPECT_TRUE(restarted->encrypt("new"));
    EXPECT_TRUE(fs::exists(dataFolder() / "key.damaged"));
    // Where the key cannot be saved, encryption fails instead of giving a text that no later run
    // could open.
    EXPECT_EQ(makeFileKeyStore(dataFolder() / "no such folder")->encrypt("secret"), std::nullopt);
}

TEST_F(KeyStoreTest, ARunWithoutTheServiceLosesNothing) {
    Service service;
    const std::string first = service.keyStore()->encrypt("first").value();
    EXPECT_FALSE(fs::exists(keyFile));
    service.answers = false;
    const std::string second = service.keyStore()->encrypt("second").value();
    service.answers = true;

    EXPECT_EQ(service.keyStore()->decrypt(first), "first");
    // The second secret was sealed under the key file while the service was off, so a store has to
    // try the keys of both vaults.
    EXPECT_EQ(service.keyStore()->decrypt(second), "second");
}

TEST_F(KeyStoreTest, ASessionBusThatHangsLeavesTheKeyFile) {
    sockaddr_un address{AF_UNIX};
    const std::string path = dataFolder() / "bus";
    // The copy adds no terminator; stopping one byte short leaves the last zero of the cleared
    // structure in place.
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    const int bus = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(bind(bus, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Nobody calls accept, so a client can connect through the backlog and then waits for a reply
    // that never comes.
    listen(bus, 4);
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + path).c_str(), 1);

    const std::string sealed = makeDesktopKeyStore(dataFolder())->encrypt("secret").value();
    EXPECT_EQ(makeFileKeyStore(dataFolder())->decrypt(sealed), "secret");
    EXPECT_THAT(log, testing::HasSubstr("does not answer"));
    close(bus);
}

} // namespace
} // namespace lt
