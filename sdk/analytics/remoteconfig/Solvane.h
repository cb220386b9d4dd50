#pragma once

#include "sdk/analytics/remoteconfig/SolvaneConfig.h"
#include "sdk/analytics/remoteconfig/TaggedField.h"
#include "sdk/foundation/Foundation.h"

#include <memory>
#include <string>
#include <vector>

namespace ZandrelGames::KoppleModule {
class Kopple;
}

namespace ZandrelGames::SolvaneModule {

class SolvaneDebugger;

/// The remote-configuration module. Each field that a registered asset's `Describe` marks with `Remote` first gets the
/// value cached by this version's last run, and then its provider's. After an offline start the providers' values reach
/// only the cache, so that nothing changes under a running game.
class Solvane final : public Module<Solvane, SolvaneConfig, SolvaneDebugger> {
public:
    struct NamedService {
        std::string name;
        IRemoteSettingsService* service;
    };

    Solvane();
    ~Solvane() override;

    /// The load-time hook, after the first scene.
    static void Inject();

    /// Counts only before the module starts. A module passes `ZGUtility::LoadConfig<T>()`, which is its `Config()`.
    template <class T>
    static void RegisterConfig(const Asset<T>& asset, UseAsDefault useAsDefault = UseAsDefault::No) {
        Instance().Register(
            {asset, std::make_shared<T>(), engine::TypeName<T>(), &engine::SchemaOf<T>(), useAsDefault});
    }

    static void RegisterService(std::string name, IRemoteSettingsService& provider);

    /// In the order they registered.
    static const std::vector<NamedService>& Services() { return Instance().m_services; }
    /// By cache id: what each field held once the cache had been applied.
    static const ValueMap& DefaultRemoteVariables() { return Instance().m_defaults; }
    static KoppleModule::Kopple& Cache();

private:
    void Register(RemoteAsset asset);
    IRemoteSettingsService* FindService(std::string_view name) const;

    void OnInitialize(ResultCallback setResult) override;
    void InitializeInternal();
    void InitializeConfig(const RemoteAsset& asset);
    void OnServiceReported(const std::string& name, InitializationResult result);
    void Sync(const TaggedField& field);

    std::vector<RemoteAsset> m_assets;
    std::vector<TaggedField> m_fields;
    std::vector<NamedService> m_services;
    ValueMap m_defaults;
    std::unique_ptr<KoppleModule::Kopple> m_cache;
    std::size_t m_reported = 0;
};

}  // namespace ZandrelGames::SolvaneModule
