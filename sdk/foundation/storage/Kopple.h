#pragma once

#include "sdk/foundation/storage/StoredValue.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace ZandrelGames::KoppleModule {

enum class KoppleError { Unknown, CorruptedFile };

using KoppleErrorHandler = std::function<void(KoppleError)>;

/// The asset "Config/KoppleConfig".
struct KoppleConfig {
    /// Stores can be read only under the phrase they were written with.
    std::string PassPhrase;

    static void Describe(engine::Fields<KoppleConfig>& fields);
};

/// Typed values by key, kept whole as one encrypted blob. A blob that cannot be read is copied aside and reported as
/// `CorruptedFile`, and the store opens empty.
class Kopple {
public:
    /// Owners may edit this directly; such changes are written by the next save.
    StoredValues storedValues;

    /// Opens the store in the preference `id`. With `autosave`, every `Set` saves.
    static std::unique_ptr<Kopple> Prefs(std::string id, KoppleErrorHandler onError, bool autosave);
    /// The same, but decrypts on a worker thread. `opened` and `onError` run on the main thread, in the next frame.
    static void PrefsAsync(std::string id, KoppleErrorHandler onError, bool autosave,
                           std::function<void(std::unique_ptr<Kopple>)> opened);
    /// Opens the store in the file "ID.kopple" of the data folder.
    static std::unique_ptr<Kopple> PersistentPath(std::string id, KoppleErrorHandler onError, bool autosave);

    virtual ~Kopple() = default;

    const std::string& Id() const { return m_id; }
    bool Has(std::string_view key) const { return storedValues.contains(key); }

    /// `defaultValue` when the key is absent or holds none. Throws `ValueError` when it holds another type.
    template <class T>
    T Get(std::string_view key, T defaultValue = {}) const {
        const auto found = storedValues.find(key);
        return found == storedValues.end() || found->second.IsNone() ? defaultValue : found->second.template As<T>();
    }

    template <class T>
    void Set(std::string_view key, const T& value) {
        Put(key, StoredValue::Of(value));
    }

    /// When the content cannot be serialised, that is reported and the previous blob stays.
    void Save();

protected:
    Kopple(std::string id, KoppleErrorHandler onError, bool autosave);

private:
    virtual void Write(const std::string& blob) = 0;
    /// Keeps what is stored where no save will touch it.
    virtual void KeepAside() = 0;

    void Put(std::string_view key, StoredValue value);
    void Load(const std::function<StoredValues()>& read);
    void Report(std::string_view process, const std::exception& error) const;

    std::string m_id;
    KoppleErrorHandler m_onError;
    bool m_autoSave;
};

}  // namespace ZandrelGames::KoppleModule
