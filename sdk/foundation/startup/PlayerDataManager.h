#pragma once

#include "sdk/foundation/framework/lifecycle/AsyncSingleton.h"
#include "sdk/foundation/storage/Kopple.h"

namespace ZandrelGames::GameUtilities {

/// Opens the SDK's own record of the player, and works out from it whether this is the first session or an update.
/// Before that, each operation logs an error and gives the neutral answer.
class PlayerDataManager final : public Nubrel::AsyncSingleton<PlayerDataManager> {
public:
    template <class T>
    static T Get(std::string_view key, T defaultValue = {}) {
        const KoppleModule::Kopple* store = Store("returning defaultValue for ", key);
        return store ? store->Get(key, std::move(defaultValue)) : defaultValue;
    }

    template <class T>
    static void Set(std::string_view key, const T& value) {
        if (KoppleModule::Kopple* store = Store("couldn't save ", key)) store->Set(key, value);
    }

    static bool Has(std::string_view key);
    /// Does not save, even when every `Set` does.
    static void Remove(std::string_view key);
    static void Save();

private:
    /// Null, after an error line that ends in `consequence` and `key`, until the store is open.
    static KoppleModule::Kopple* Store(std::string_view consequence, std::string_view key);

    void OnInitialize(Nubrel::ResultCallback setResult) override;
    void OpenStore();
    void CheckVersion();

    std::unique_ptr<KoppleModule::Kopple> m_store;
    bool m_loadFailed = false;
};

}  // namespace ZandrelGames::GameUtilities
