/*
 * Opens, loads and saves encrypted key-value stores that live in a preference or in a file.
 * Opening reads the stored blob, and `Load` decrypts and deserialises it into `storedValues`;
 * `Save` goes the other way and hands the finished blob to the backend's `Write`. When loading
 * fails, `KeepAside` copies the stored blob under another name before the handler is told, because
 * the next save replaces the original. `PrefsAsync` decrypts on a worker, but creates the store
 * and runs the callbacks on the main thread.
 */
#include "sdk/foundation/storage/Kopple.h"

#include "engine/core/Dispatcher.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "platform/device/Preferences.h"
#include "sdk/foundation/framework/ZGUtility.h"
#include "sdk/foundation/storage/Encryptor.h"
#include "sdk/foundation/storage/KoppleUtils.h"

#include <future>

namespace ZandrelGames::KoppleModule {

namespace {

using platform::Preferences;

const std::string& PassPhrase() {
    return Nubrel::ZGUtility::Config<KoppleConfig>().PassPhrase;
}

StoredValues FromEncryptedBytes(std::string_view blob, std::string_view passPhrase, const StoredTypes& types) {
    return KoppleUtils::Deserialize(Encryptor::Decrypt(blob, passPhrase), types);
}

/// The first of "NAME.corrupted", "NAME.corrupted2" and so on that is free or holds `content` already.
std::string SideName(const std::string& name, const std::string& content,
                     const std::function<std::string(const std::string&)>& read) {
    // A blob that fails again at the next start finds its own copy and adds no new one. A
    // different blob moves on from "X.corrupted" to "X.corrupted2".
    for (int copy = 1;; ++copy) {
        std::string side = name + ".corrupted" + (copy > 1 ? std::to_string(copy) : "");
        const std::string held = read(side);
        if (held.empty() || held == content) return side;
    }
}

class KopplePrefs final : public Kopple {
public:
    KopplePrefs(std::string id, KoppleErrorHandler onError, bool autosave)
        : Kopple(std::move(id), std::move(onError), autosave) {}

private:
    void Write(const std::string& blob) override {
        // The blob is binary, so it is kept as Base64 text; `Prefs` and `PrefsAsync` decode it
        // again.
        Preferences::SetString(Id(), KoppleUtils::ToBase64(blob));
        Preferences::Save();
    }

    void KeepAside() override {
        const auto read = [](const std::string& key) { return Preferences::GetString(key); };
        const std::string text = read(Id());
        Preferences::SetString(SideName(Id(), text, read), text);
    }
};

class KopplePersistentPath final : public Kopple {
public:
    KopplePersistentPath(std::string id, KoppleErrorHandler onError, bool autosave)
        : Kopple(std::move(id), std::move(onError), autosave) {}

private:
    std::filesystem::path Path() const { return KoppleUtils::GetPersistentPath(Id()); }

    void Write(const std::string& blob) override {
        // A failed write is only logged: `m_onError` is not called, and the values stay in memory
        // for the next save.
        if (engine::ReplaceFile(Path(), blob)) return;
        engine::Log::Info("KopplePersistentPath.Save() operation raised an error. Could not write " + Path().string());
    }

    void KeepAside() override {
        const std::string blob = KoppleUtils::ReadFromDisk(Path());
        engine::ReplaceFile(SideName(Path(), blob, &KoppleUtils::ReadFromDisk), blob);
    }
};

}  // namespace

void KoppleConfig::Describe(engine::Fields<KoppleConfig>& fields) {
    fields.Add("PassPhrase", &KoppleConfig::PassPhrase);
}

Kopple::Kopple(std::string id, KoppleErrorHandler onError, bool autosave)
    : m_id(std::move(id)), m_onError(std::move(onError)), m_autoSave(autosave) {}

std::unique_ptr<Kopple> Kopple::Prefs(std::string id, KoppleErrorHandler onError, bool autosave) {
    // Read before `id` is moved into the store below.
    const std::string text = Preferences::GetString(id);
    std::unique_ptr<Kopple> store = std::make_unique<KopplePrefs>(std::move(id), std::move(onError), autosave);
    if (text.empty()) {
        engine::Log::Info("Kopple : No save file found. Creating new one.");
    } else {
        // `Load` runs this before it returns, so the references to locals stay valid.
        store->Load([&text, &passPhrase = PassPhrase()] {
            return FromEncryptedBytes(KoppleUtils::FromBase64(text), passPhrase, StoredTypes::Instance());
        });
    }
    return store;
}

void Kopple::PrefsAsync(std::string id, KoppleErrorHandler onError, bool autosave,
                        std::function<void(std::unique_ptr<Kopple>)> opened) {
    // Shared, because the posted closure captures it by value; a plain future cannot be copied.
    std::shared_future<StoredValues> values;
    if (std::string stored = Preferences::GetString(id); !stored.empty()) {
        // The worker may still be running when this function returns, so it gets its own copies of
        // the text, the phrase and the types.
        values = std::async(std::launch::async,
                            [text = std::move(stored), passPhrase = PassPhrase(), types = StoredTypes::Instance()] {
                                return FromEncryptedBytes(KoppleUtils::FromBase64(text), passPhrase, types);
                            });
    }
    // The worker needs far less than a frame. Joining it in the next one, rather than whenever it ends, lets a run
    // repeat.
    engine::Dispatcher::Main().Post([=] {
        std::unique_ptr<Kopple> store = std::make_unique<KopplePrefs>(id, onError, autosave);
        if (values.valid()) {
            // `get` waits for the worker if need be and rethrows its exception, so a bad blob is
            // handled by `Load` here, on the main thread.
            store->Load([&values] { return values.get(); });
        } else {
            engine::Log::Info("Kopple> No save file found. Creating new one.");
        }
        opened(std::move(store));
    });
}

std::unique_ptr<Kopple> Kopple::PersistentPath(std::string id, KoppleErrorHandler onError, bool autosave) {
    const std::filesystem::path path = KoppleUtils::GetPersistentPath(id);
    engine::Log::Info("Kopple> Path: " + path.string());
    std::unique_ptr<Kopple> store = std::make_unique<KopplePersistentPath>(std::move(id), std::move(onError), autosave);
    // A missing file and an empty one both give an empty store, without an error.
    if (const std::string blob = KoppleUtils::ReadFromDisk(path); !blob.empty()) {
        store->Load([&blob, &passPhrase = PassPhrase()] {
            return FromEncryptedBytes(blob, passPhrase, StoredTypes::Instance());
        });
    }
    return store;
}

void Kopple::Save() {
    std::string blob;
    try {
        // The new blob is complete before `Write` touches the stored one, so a failure here leaves
        // the last save as it was.
        blob = Encryptor::Encrypt(KoppleUtils::Serialize(storedValues), PassPhrase());
    } catch (const std::runtime_error& error) {
        Report("serialization", error);
        return;
    }
    Write(blob);
}

void Kopple::Put(std::string_view key, StoredValue value) {
    storedValues[std::string(key)] = std::move(value);
    // Each save serialises and encrypts the whole store, so with autosave the cost of one `Set`
    // grows with all the values held.
    if (m_autoSave) Save();
}

void Kopple::Load(const std::function<StoredValues()>& read) {
    try {
        // The assignment happens only once `read` has succeeded, so a failure leaves the store
        // empty, not half filled.
        storedValues = read();
    } catch (const std::runtime_error& error) {
        KeepAside();
        Report("deserialization", error);
    }
}

// The handler gets `CorruptedFile` for a failed serialisation too, not just for a failed load.
void Kopple::Report(std::string_view process, const std::exception& error) const {
    engine::Log::Info(engine::Format("Error raised at {0} process {1}", process, error));
    if (m_onError) m_onError(KoppleError::CorruptedFile);
}

}  // namespace ZandrelGames::KoppleModule
