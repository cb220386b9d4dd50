/*
 * Answers the Admost port from configured remote values instead of a server. Start records its
 * settings and, as part of completing, copies the configured values into m_values, which the typed
 * getters search through Find. Until that copy is made the map is empty, so the getters return the
 * caller's fallback. Lookups are not recorded.
 */
#include "platform/ports/admost/Admost.h"
#include "platform/standins/AnalyticsStandIns.h"
#include "platform/standins/RemoteValue.h"
#include "platform/standins/StandIn.h"
#include "platform/standins/StandInsConfig.h"

namespace platform {

namespace {

class AdmostStandIn final : public Admost, private StandIn {
public:
    AdmostStandIn() : StandIn("admost") {}

    void Start(const Settings& settings, Completion done) override {
        Record("Start", {{"ApplicationIdAndroid", settings.ApplicationIdAndroid},
                         {"IsUserChild", settings.IsUserChild},
                         {"UserConsent", settings.UserConsent},
                         {"SubjectToGDPR", settings.SubjectToGDPR},
                         {"SubjectToCCPA", settings.SubjectToCCPA},
                         {"IsHuaweiApp", settings.IsHuaweiApp},
                         {"IsApiHttps", settings.IsApiHttps}});
        // The copy is made in the completion step, so the getters do not change merely because
        // Start was called. Later changes to the configuration are not seen until another Start.
        Complete("Start", std::move(done), [this] { m_values = StandInsConfig::Current().remoteValues; });
    }

    void SetAdjustUserId(const std::string& adid) override { Record("SetAdjustUserId", {{"userId", adid}}); }

    bool GetBool(const std::string& key, bool fallback) override { return Find(key, fallback).AsBool(); }
    std::int64_t GetLong(const std::string& key, std::int64_t fallback) override {
        return Find(key, fallback).AsLong();
    }
    double GetDouble(const std::string& key, double fallback) override { return Find(key, fallback).AsDouble(); }
    std::string GetString(const std::string& key, const std::string& fallback) override {
        return Find(key, fallback).AsString();
    }

private:
    // A key that reads as None gives way to the fallback: GetLong with fallback 5 gives 5 for an
    // absent key, and 8 if the map holds 8.
    RemoteValue Find(const std::string& key, const engine::Value& fallback) const {
        return RemoteValue(m_values[key].IsNone() ? fallback : m_values[key]);
    }

    engine::ValueMap m_values;
};

}  // namespace

void InstallAdmostStandIn() {
    Port<Admost>::Install(std::make_unique<AdmostStandIn>());
}

}  // namespace platform
