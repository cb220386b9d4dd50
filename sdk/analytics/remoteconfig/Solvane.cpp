/*
 * Fills the remote fields of registered assets, first from the stored cache and then from the
 * providers that the configuration names. The start waits for the consent manager;
 * InitializeInternal then takes the fields through the cache, notes their values as defaults and
 * starts the providers. OnServiceReported counts the reports, and the last one sends the fields
 * through Sync, saves the cache and marks the module initialized. The cache and m_defaults share
 * the ids that CacheId builds.
 */
#include "sdk/analytics/remoteconfig/Solvane.h"

#include "platform/device/DeviceInfo.h"
#include "sdk/analytics/remoteconfig/SolvaneDebugger.h"
#include "sdk/foundation/logging/Extensions.h"
#include "sdk/foundation/storage/Kopple.h"
#include "sdk/services/consent/DataUsageConsentManager.h"

namespace ZandrelGames::SolvaneModule {

namespace {

using KoppleModule::StoredValue;
using Utilities::Extensions::Log;

const std::string kVersionKey = "___version___";

KoppleModule::StoredValues& Entries() {
    return Solvane::Cache().storedValues;
}

// Replaces the whole map rather than the version entry alone. After an update from 1.0 to 1.1 no
// value cached under 1.0 is left, and LoadOrCreateCache fills the map anew from the fields.
void DropCacheOfAnotherVersion() {
    const StoredValue version = StoredValue::Of(platform::ApplicationInfo::Current().version);
    if (Entries()[kVersionKey] != version) Entries() = {{kVersionKey, version}};
}

// try_emplace writes only when the id is absent, so a new field stores its own value and is done.
// When two fields share a key, the second finds the first one's entry and is offered that value.
void LoadOrCreateCache(const TaggedField& field) {
    const auto [entry, isNew] = Entries().try_emplace(field.CacheId(), StoredValue::FromScalar(field.ExtractValue()));
    if (isNew) return;
    // An enumeration's entry of another kind is put right without a word: the field keeps its value.
    if (field.IsEnumeration() && !entry->second.Content().Is(Value::Kind::Int)) {
        entry->second = StoredValue::FromScalar(field.ExtractValue());
        return;
    }
    try {
        field.Apply(entry->second.Content());
    } catch (const std::runtime_error& error) {
        // A JSON field leaves the entry as it is and keeps its own value, while a scalar's entry
        // is overwritten with what the field holds.
        if (field.IsJson())
            return Log(error, Format("Couldn't parse {0} : {1}", field.Name(), entry->second.Content()));
        Log(error, Format("Re-adding {0} to cache", field.Key()));
        entry->second = StoredValue::FromScalar(field.ExtractValue());
    }
}

// The entry is written only after both the request and Narrow have succeeded, so a provider that
// throws leaves the previous value in the cache.
void UpdateCache(IRemoteSettingsService& provider, const TaggedField& field) {
    try {
        const Value value = field.Narrow(provider.GetValue(field.Type(), field.Key()));
        Entries()[field.CacheId()] = StoredValue::FromScalar(value);
    } catch (const std::runtime_error& error) {
        Log(error, "Couldn't update cache");
    }
}

void SyncValue(const TaggedField& field) {
    const Value value = Entries()[field.CacheId()].Content();
    try {
        field.Apply(value);
    } catch (const std::runtime_error& error) {
        Log(error, field.IsJson() ? Format("Couldn't parse {0}: {1}", field.Name(), value)
                                  : "Couldn't set value to config field");
    }
}

}  // namespace

Solvane::Solvane() : Module("Solvane") {}

// Defined here, where Kopple.h is included, because the header only forward-declares Kopple and
// unique_ptr needs the full type to delete it.
Solvane::~Solvane() = default;

void Solvane::Inject() {
    Instance().InitializeDebugger();
    Instance().AutoInitialize();
}

// The first provider under a name stays. The module keeps a bare pointer to it, so the provider
// must outlive the module's use of it.
void Solvane::RegisterService(std::string name, IRemoteSettingsService& provider) {
    Solvane& module = Instance();
    if (module.FindService(name)) return module.Logger().Warn(name + " is already added to Solvane");
    module.Logger().Debug(name + " is registered to Solvane");
    module.m_services.push_back({std::move(name), &provider});
}

KoppleModule::Kopple& Solvane::Cache() {
    auto& cache = Instance().m_cache;
    if (!cache) cache = KoppleModule::Kopple::Prefs("Solvane", {}, false);
    return *cache;
}

void Solvane::Register(RemoteAsset asset) {
    if (!asset.object) return Logger().Error("You can't register a null object!");
    if (std::ranges::count(m_assets, asset.object, &RemoteAsset::object) == 0) m_assets.push_back(std::move(asset));
}

IRemoteSettingsService* Solvane::FindService(std::string_view name) const {
    const auto found = std::ranges::find(m_services, name, &NamedService::name);
    return found == m_services.end() ? nullptr : found->service;
}

void Solvane::OnInitialize(ResultCallback) {
    if (m_services.empty()) {
        Logger().Error("There is no service registered!");
        return Fail(FailureReason::NoService);
    }
    ContinueAfter(DataUsageConsent::DataUsageConsentManager::Instance(), "Solvane", [this] { InitializeInternal(); });
}

// The version check must precede the first cache read, and the defaults must be complete before a
// provider starts, since providers can answer from them.
void Solvane::InitializeInternal() {
    DropCacheOfAnotherVersion();
    for (const RemoteAsset& asset : m_assets) InitializeConfig(asset);
    for (const NamedService& each : m_services) {
        each.service->Initialize();
        each.service->WhenReady(
            [this, name = each.name](InitializationResult result) { OnServiceReported(name, result); });
    }
}

void Solvane::InitializeConfig(const RemoteAsset& asset) {
    Logger().InfoFormat("Starting configuration: {0}", asset.className);
    for (const engine::Field& described : asset.schema->Fields()) {
        if (described.RemoteKey().empty()) continue;
        // The reference holds only until the next emplace_back, which may move the vector's
        // elements.
        const TaggedField& field = m_fields.emplace_back(asset, described);
        LoadOrCreateCache(field);
        const std::string id = field.CacheId();
        if (asset.useAsDefault == UseAsDefault::Yes || !m_defaults.Contains(id))
            m_defaults.Set(id, field.ExtractValue());
        Logger().DebugFormat(
            "Remote variable field \"{0} ({1} - cache id: {2})\" is waiting for configuration with default value: {3}",
            field.Key(), field.Name(), id, m_defaults[id]);
    }
}

// A provider that failed counts like one that succeeded. With three registered, the first two
// reports only raise m_reported, and the third runs the sync.
void Solvane::OnServiceReported(const std::string& name, InitializationResult result) {
    ++m_reported;
    Logger().InfoFormat("{0}Initialized service {1}/{2}: {3}; Status: {4}", LateInitialized() ? "Late" : "", m_reported,
                        m_services.size(), name, result);
    if (m_reported < m_services.size()) return;
    for (const TaggedField& field : m_fields) Sync(field);
    Cache().Save();
    SetState(InitializationResult::Initialized);
}

void Solvane::Sync(const TaggedField& field) {
    const auto mapped = Config().settingProviderMap.find(field.Key());
    if (mapped == Config().settingProviderMap.end() || engine::Trim(mapped->second).empty()) {
        return Logger().ErrorFormat("Remote setting field \"{0}\" doesn't have a provider", field.Key());
    }
    const std::string& name = mapped->second;
    IRemoteSettingsService* provider = FindService(name);
    if (!provider) {
        return Logger().ErrorFormat("Remote setting field \"{0}\" has an invalid provider! (provider: {1})",
                                    field.Key(), name);
    }

    Logger().DebugFormat("Remote setting field \"{0}\" is provided by {1}{2}", field.Key(), name,
                         LateInitialized() ? " [LATE INITIALIZE - CACHE UPDATE ONLY]" : "");
    UpdateCache(*provider, field);
    // After a late start the field is left alone; a later run of the same version picks the value
    // up in LoadOrCreateCache.
    if (!LateInitialized()) SyncValue(field);
}

}  // namespace ZandrelGames::SolvaneModule
