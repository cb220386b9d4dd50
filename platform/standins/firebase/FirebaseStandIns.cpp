/*
 * Stands behind four Firebase ports: dependency check, Crashlytics, analytics and remote config.
 * The first two record calls and, for the dependency check, report an outcome. Analytics holds
 * events until consent is given and then records them if collection is on. Remote config moves
 * values in stages, from the configuration through Fetch to Activate, and its getters read the
 * activated values first and the defaults second.
 */
#include "engine/core/Json.h"
#include "platform/device/Preferences.h"
#include "platform/ports/firebase/FirebaseAnalytics.h"
#include "platform/ports/firebase/FirebaseApp.h"
#include "platform/ports/firebase/FirebaseRemoteConfig.h"
#include "platform/standins/AnalyticsStandIns.h"
#include "platform/standins/RemoteValue.h"
#include "platform/standins/StandIn.h"
#include "platform/standins/StandInsConfig.h"

namespace platform {

namespace {

using engine::ValueMap;

constexpr const char* kVendor = "firebase";
// Activated values are stored under this key, so a later run can read them before it has fetched
// anything.
constexpr std::string_view kActiveValuesKey = "StandIn.firebase.remoteValues";
constexpr std::size_t kMostHeldEvents = 1000;

class AppStandIn final : public FirebaseApp, private StandIn {
public:
    AppStandIn() : StandIn(kVendor) {}

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override {
        Record("CheckAndFixDependencies");
        Answer("CheckAndFixDependencies", [done](bool succeeded) {
            // Failure is reported as a status through the callback, which must not be empty since
            // it is called unchecked.
            done(succeeded ? DependencyStatus::Available : DependencyStatus::Unavailable);
        });
    }
};

class CrashlyticsStandIn final : public Crashlytics, private StandIn {
public:
    CrashlyticsStandIn() : StandIn(kVendor) {}

    void SetCollectionEnabled(bool enabled) override {
        Record("SetCrashlyticsCollectionEnabled", {{"enabled", enabled}});
    }
    void SetUserId(const std::string& userId) override { Record("SetCrashlyticsUserId", {{"userId", userId}}); }
};

class AnalyticsStandIn final : public FirebaseAnalytics, private StandIn {
public:
    AnalyticsStandIn() : StandIn(kVendor) {}

    void SetAnalyticsCollectionEnabled(bool enabled) override {
        Record("SetAnalyticsCollectionEnabled", {{"enabled", enabled}});
        // Read when events are delivered, not when they are logged. Events logged while this is
        // off are still recorded if it is turned on before SetConsent delivers them.
        m_collecting = enabled;
    }

    void SetConsent(const Consent& consent) override {
        Record("SetConsent", {{"analyticsStorage", consent.analyticsStorage},
                              {"adStorage", consent.adStorage},
                              {"adUserData", consent.adUserData},
                              {"adPersonalization", consent.adPersonalization}});
        // Set before delivering and not cleared again. The call itself counts as consent applied,
        // whichever values it carries, and from then on LogEvent delivers at once.
        m_consentApplied = true;
        Deliver();
    }

    void SetUserId(const std::string& userId) override { Record("SetUserId", {{"userId", userId}}); }

    void SetUserProperty(const std::string& property, const std::string& value) override {
        Record("SetUserProperty", {{"property", property}, {"value", value}});
    }

    void LogEvent(const std::string& name, const Parameters& parameters) override {
        ValueMap byName;
        for (const auto& [key, value] : parameters) byName.Set(key, value);
        // At the limit the newest events are dropped and the oldest kept: with 1000 waiting for
        // consent, the next one is lost. After consent each event is delivered straight away, so
        // the list does not build up.
        if (m_held.size() < kMostHeldEvents) m_held.push_back({{"name", name}, {"parameters", byName}});
        if (m_consentApplied) Deliver();
    }

private:
    void Deliver() {
        // The exchange empties the list before the loop, so each event is handled once. Those met
        // while collection is off are discarded, not held for later.
        for (const ValueMap& event : std::exchange(m_held, {})) {
            if (m_collecting) Record("LogEvent", event);
        }
    }

    std::vector<ValueMap> m_held;
    bool m_collecting = false;
    bool m_consentApplied = false;
};

class RemoteConfigStandIn final : public FirebaseRemoteConfig, private StandIn {
public:
    RemoteConfigStandIn() : StandIn(kVendor) {}

    void SetConfigSettings(engine::TimeSpan fetchTimeout, engine::TimeSpan minimumFetchInterval,
                           Completion done) override {
        Record("SetConfigSettings", {{"fetchTimeoutMs", fetchTimeout.TotalMilliseconds()},
                                     {"minimumFetchIntervalMs", minimumFetchInterval.TotalMilliseconds()}});
        Complete("SetConfigSettings", std::move(done));
    }

    void SetDefaults(const ValueMap& defaults, Completion done) override {
        Record("SetDefaults", {{"defaults", defaults}});
        // The lambda keeps its own copy of the defaults, since it may run after the caller's map
        // is gone. It replaces the earlier defaults as a whole rather than merging them.
        Complete("SetDefaults", std::move(done), [this, defaults] { m_defaults = defaults; });
    }

    void Fetch(std::optional<engine::TimeSpan> cacheExpiration, Completion done) override {
        Record("Fetch",
               {{"cacheExpirationMs", cacheExpiration ? cacheExpiration->TotalMilliseconds() : engine::Value()}});
        // Fetched values are set aside and change no getter until Activate. The cache expiration
        // is only recorded, so it does not keep the configuration from being read again.
        Complete("Fetch", std::move(done), [this] { m_fetched = StandInsConfig::Current().remoteValues; });
    }

    void Activate(Completion done) override {
        Record("Activate");
        Complete("Activate", std::move(done), [this] {
            // With nothing fetched in this run, the values already active stay in force.
            if (!m_fetched) return;
            // With a default of 5 and a fetched 8, a getter gives 5 after Fetch if nothing was
            // active before, 8 after Activate, and 8 again in the next run, from Preferences.
            m_active = *m_fetched;
            Preferences::SetString(kActiveValuesKey, engine::ToJson(*m_active));
        });
    }

    bool GetBool(const std::string& key) override { return Find("GetBool", key).AsBool(); }
    std::int64_t GetLong(const std::string& key) override { return Find("GetLong", key).AsLong(); }
    double GetDouble(const std::string& key) override { return Find("GetDouble", key).AsDouble(); }
    std::string GetString(const std::string& key) override { return Find("GetString", key).AsString(); }

private:
    // Takes the getter's name so that each getter can be told to fail separately.
    RemoteValue Find(std::string_view call, const std::string& key) {
        ThrowIfToldToFail(call);
        // Saved values are read on the first lookup, unless Activate has already set newer ones.
        // Text that does not parse leaves a null value, which still counts as loaded, so it is not
        // parsed again.
        if (!m_active) m_active = engine::TryParseJson(Preferences::GetString(kActiveValuesKey)).value_or(nullptr);
        const engine::Value& active = (*m_active)[key];
        return RemoteValue(active.IsNone() ? m_defaults[key] : active);
    }

    ValueMap m_defaults;
    std::optional<ValueMap> m_fetched;
    std::optional<engine::Value> m_active;
};

}  // namespace

void InstallFirebaseStandIns() {
    Port<FirebaseApp>::Install(std::make_unique<AppStandIn>());
    Port<Crashlytics>::Install(std::make_unique<CrashlyticsStandIn>());
    Port<FirebaseAnalytics>::Install(std::make_unique<AnalyticsStandIn>());
    Port<FirebaseRemoteConfig>::Install(std::make_unique<RemoteConfigStandIn>());
}

}  // namespace platform
