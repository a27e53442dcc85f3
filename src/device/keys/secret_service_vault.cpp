/*
 * Keeps the key as one item of the desktop's secret service. Both load and store hand their
 * blocking libsecret call to ask, which runs it on a thread of its own and waits two seconds at
 * most, so a service that hangs cannot hang the game.
 */
#include "base/log.h"
#include "device/keys/key_vault.h"

#include <functional>
#include <future>
#include <libsecret/secret.h>
#include <thread>

namespace lt {
namespace {

using Answer = std::optional<std::string>;

constexpr std::chrono::seconds patience{2};
constexpr const char* purpose = "stored account";

const SecretSchema schema{"lettertrail.Key", SECRET_SCHEMA_NONE, {{"purpose", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

/// Asking without a session bus would make GLib start one.
bool hasSessionBus() {
    const char* runtime = g_getenv("XDG_RUNTIME_DIR");
    return g_getenv("DBUS_SESSION_BUS_ADDRESS") ||
           (runtime && g_file_test((std::string(runtime) + "/bus").c_str(), G_FILE_TEST_EXISTS));
}

/// The call runs on a thread that is left behind when the service hangs, so it must own all that it touches.
Answer ask(std::function<Answer(GCancellable*)> call) {
    if (!hasSessionBus())
        return std::nullopt;
    // Shared with the call's thread, so that it lives until the later of the two lets go.
    const std::shared_ptr<GCancellable> cancellable(g_cancellable_new(), g_object_unref);
    std::packaged_task<Answer()> task([call = std::move(call), cancellable] { return call(cancellable.get()); });
    std::future<Answer> answer = task.get_future();
    // The future of a packaged_task does not wait in its destructor, so giving up below returns at
    // once.
    std::thread(std::move(task)).detach();
    if (answer.wait_for(patience) == std::future_status::ready)
        return answer.get();
    // Asks the call left behind to end; its result reaches nobody.
    g_cancellable_cancel(cancellable.get());
    logWarning("the secret service does not answer");
    return std::nullopt;
}

class SecretServiceVault final : public KeyVault {
public:
    Answer load() override {
        return ask([](GCancellable* cancellable) -> Answer {
            g_autoptr(GError) error = nullptr;
            g_autofree char* key =
                secret_password_lookup_sync(&schema, cancellable, &error, "purpose", purpose, nullptr);
            // A null key without an error means that there is no such item: the vault answered,
            // and is empty.
            return error ? std::nullopt : Answer(key ? key : "");
        });
    }

    bool store(const std::string& key) override {
        // Copies the key, since the call may outlive the caller's string.
        const auto call = [key](GCancellable* cancellable) {
            const bool stored =
                secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, "Lettertrail", key.c_str(), cancellable,
                                           nullptr, "purpose", purpose, nullptr);
            return stored ? Answer(key) : std::nullopt;
        };
        return ask(call).has_value();
    }
};

} // namespace

std::unique_ptr<KeyVault> makeSecretServiceVault() {
    return std::make_unique<SecretServiceVault>();
}

} // namespace lt
