/*
 * Looks up, stores and clears secrets through libsecret's blocking calls, made on the thread of
 * one Worker. read and write each wrap their call in a function; Keyring::run queues it with the
 * entry it concerns, and the outcome returns to the main thread, where an error is logged and the
 * callback, if there is one, runs. The Keyring is made at the first read or write and destroyed by
 * shutdown, and a later call makes a new one.
 */
#include "engine/io/SecureStore.h"

#include <libsecret/secret.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Handle.h"
#include "engine/io/Worker.h"

namespace engine::secureStore {
namespace {

/// The folder is part of an entry's name, so that two installations keep their secrets apart.
struct Entry {
    std::string key;
    // Filled in as the entry is made, which run does on the calling thread, so a job keeps its
    // folder even if the writable one moves later.
    std::string folder = files::writableFolder();
};

struct Outcome {
    std::string secret{};
    std::string error{};
};

using Attributes = Handle<GHashTable, g_hash_table_unref>;

const SecretSchema* schema() {
    static const SecretSchema instance = [] {
        // Zeroing ends the attribute list after the second name. Entries are matched by schema
        // name and attributes, so changing either hides the secrets already stored.
        SecretSchema made{};
        made.name = "vedo.Secret";
        made.attributes[0] = {"key", SECRET_SCHEMA_ATTRIBUTE_STRING};
        made.attributes[1] = {"folder", SECRET_SCHEMA_ATTRIBUTE_STRING};
        return made;
    }();
    return &instance;
}

/// Asked without one, GLib would try to launch a bus of its own.
bool hasSessionBus() {
    // D-Bus looks for a socket named "bus" in this folder when no address is set.
    const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    return std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr ||
           (runtimeFolder != nullptr && std::filesystem::exists(std::string(runtimeFolder) + "/bus", error));
}

class Keyring {
public:
    /// Blocks for as long as the keyring likes; returns the secret it read, if any.
    using Call = std::function<std::string(GHashTable*, GCancellable*, GError**)>;

    Keyring() = default;
    Keyring(const Keyring&) = delete;
    Keyring& operator=(const Keyring&) = delete;
    ~Keyring() {
        // The order matters: waiting lets queued writes finish, cancelling then makes a call that
        // is still blocked return, and only after that does the destructor of worker_ join the
        // thread.
        worker_.drain(std::chrono::milliseconds(500));
        g_cancellable_cancel(cancellable_.get());
    }

    void run(const std::string& key, Call call, std::function<void(const std::string&)> onDone) {
        worker_.run(
            [this, entry = Entry{key}, call = std::move(call), reachable = hasSessionBus()] {
                return reachable ? perform(entry, call) : Outcome{.error = "there is no session bus"};
            },
            [onDone = std::move(onDone)](const Outcome& outcome) {
                if (!outcome.error.empty()) {
                    log::warn("No keyring, so no secret is remembered: {}", outcome.error);
                }
                if (onDone) {
                    onDone(outcome.secret);
                }
            });
    }

    int pendingCount() const { return worker_.pendingCount(); }

private:
    Outcome perform(const Entry& entry, const Call& call) const {
        const Attributes attributes(secret_attributes_build(schema(), "key", entry.key.c_str(), "folder",
                                                            entry.folder.c_str(), nullptr));
        if (!attributes) {
            return {.error = "the entry's name is not UTF-8"};
        }
        GError* error = nullptr;
        std::string secret = call(attributes.get(), cancellable_.get(), &error);
        // The message is copied into the outcome before this frees the error.
        const Handle<GError, g_error_free> ownedError(error);
        return {std::move(secret), error != nullptr ? error->message : ""};
    }

    Handle<GCancellable, g_object_unref> cancellable_{g_cancellable_new()};
    // Declared last so that it is destroyed first: its thread has ended before the cancellable is
    // released.
    Worker worker_;
};

// Kept apart from keyring() so that counting and shutting down never create a Keyring.
std::unique_ptr<Keyring>& keyringSlot() {
    static std::unique_ptr<Keyring> slot;
    return slot;
}

Keyring& keyring() {
    auto& slot = keyringSlot();
    if (!slot) {
        slot = std::make_unique<Keyring>();
    }
    return *slot;
}

}  // namespace

void read(const std::string& key, std::function<void(const std::string&)> onRead) {
    const auto lookUp = [](GHashTable* attributes, GCancellable* cancellable, GError** error) {
        // Null both when nothing is stored and when the lookup failed; either way the reader gets
        // an empty text.
        const Handle<gchar, secret_password_free> secret(
            secret_password_lookupv_sync(schema(), attributes, cancellable, error));
        return std::string(secret ? secret.get() : "");
    };
    keyring().run(key, lookUp, std::move(onRead));
}

void write(const std::string& key, const std::string& secret) {
    const auto store = [label = "Vedo " + key, secret](GHashTable* attributes, GCancellable* cancellable,
                                                       GError** error) {
        if (secret.empty()) {
            secret_password_clearv_sync(schema(), attributes, cancellable, error);
        } else {
            secret_password_storev_sync(schema(), attributes, SECRET_COLLECTION_DEFAULT, label.c_str(),
                                        secret.c_str(), cancellable, error);
        }
        return std::string();
    };
    keyring().run(key, store, nullptr);
}

int pendingCount() {
    return keyringSlot() ? keyringSlot()->pendingCount() : 0;
}

void shutdown() {
    keyringSlot().reset();
}

}  // namespace engine::secureStore
