/*
 * Plays the Adjust SDK locally: calls are recorded, and some are answered later through the
 * callbacks given to `Start`. The first successful start stores a device id in `Preferences`;
 * later starts find it there and so do not count as installs. `m_callbacks` doubles as the mark of
 * having started, which decides whether `GetAdid` and `GetAttribution` give anything.
 */
#include "platform/device/DeviceInfo.h"
#include "platform/device/Preferences.h"
#include "platform/ports/adjust/Adjust.h"
#include "platform/ports/adjust/AdjustOptions.h"
#include "platform/standins/AnalyticsStandIns.h"
#include "platform/standins/StandIn.h"

#include <thread>

namespace platform {

namespace {

using engine::ValueMap;

// Its presence in `Preferences` is what tells a later session from an install; clearing it makes
// the next successful start an install again.
constexpr std::string_view kAdidKey = "StandIn.adjust.adid";

// Tokens and the app secret stay out of the records, which tools print.
class AdjustStandIn final : public Adjust, private StandIn {
public:
    AdjustStandIn() : StandIn("adjust") {}

    void Start(const std::string& appToken, const AdjustOptions& options, AdjustCallbacks callbacks) override {
        Record("Start", {{"environment", engine::EnumName(options.Environment)},
                         {"urlStrategy", engine::ToLower(engine::EnumName(options.urlStrategy))},
                         {"coppaCompliant", options.coppaCompliant},
                         {"facebookAppId", options.facebookAppId}});
        // Must be set before the log call and the answer below, which use it without a check.
        m_callbacks = std::move(callbacks);
        // As the vendor's does when asked to speak, it names what it was started with.
        if (options.AdjustLogLevel <= AdjustOptions::LogLevel::Info) {
            m_callbacks->log(engine::Format("Starting with app token {0} in {1}", appToken, options.Environment));
        }
        Answer("Start", [this](bool succeeded) { OnSession(succeeded); });
    }

    void SetPaused(bool paused) override { Record("SetPaused", {{"paused", paused}}); }
    void SetOfflineMode(bool offline) override { Record("SetOfflineMode", {{"offline", offline}}); }
    void SetDeviceToken(const std::string&) override { Record("SetDeviceToken"); }
    void AppWillOpenUrl(const std::string& url) override { Record("AppWillOpenUrl", {{"url", url}}); }

    void TrackEvent(const AdjustEvent& event) override {
        ValueMap arguments{{"name", event.token}, {"parameters", event.callbackParameters}};
        // An event without revenue is recorded without a currency too, even if one is set.
        if (event.revenue) {
            arguments.Set("revenue", *event.revenue);
            arguments.Set("currency", event.currency);
        }
        Record("TrackEvent", arguments);
        // The token is copied because the reply runs after `event`, a reference, may be gone.
        Answer("TrackEvent", [this, token = event.token](bool succeeded) {
            // Events may be tracked before `Start`. The check is made when the reply runs, so a
            // report is dropped only if there has still been no start by then.
            if (m_callbacks) m_callbacks->eventReported(Report(succeeded, token));
        });
    }

    void TrackAdRevenue(const AdjustAdRevenue& record) override {
        Record("TrackAdRevenue", {{"source", record.source},
                                  {"revenue", record.revenue},
                                  {"currency", record.currency},
                                  {"network", record.network},
                                  {"adUnit", record.adUnit},
                                  {"placement", record.placement}});
    }

    void TrackAdRevenue(const std::string& source, const std::string& payload) override {
        Record("TrackAdRevenue", {{"source", source}, {"payload", payload}});
    }

    void TrackMeasurementConsent(bool granted) override { Record("TrackMeasurementConsent", {{"granted", granted}}); }

    void TrackGranularOptions(const std::string& partner, const ValueMap& options) override {
        Record("TrackGranularOptions", {{"partner", partner}, {"options", options}});
    }

    void TrackPartnerSharing(const std::string& partner, const ValueMap& allowed) override {
        Record("TrackPartnerSharing", {{"partner", partner}, {"allowed", allowed}});
    }

    // Empty before `Start`, even when an earlier run has stored an id.
    std::string GetAdid() override { return m_callbacks ? Preferences::GetString(kAdidKey) : ""; }

    std::optional<AdjustAttribution> GetAttribution() override {
        if (GetAdid().empty()) return std::nullopt;
        return AdjustAttribution{.adid = GetAdid(), .network = "Organic", .trackerName = "Organic"};
    }

    // As the vendor's does, it answers from a thread of its own; the frame waits for it, so that replies stay the same
    // from run to run.
    void GetAdvertisingId(std::function<void(const std::string&)> done) override {
        // A failure still calls `done`, with an empty id; in silent mode it is never called.
        Answer("GetAdvertisingId", [done](bool succeeded) {
            // The temporary `jthread` joins at the end of this statement, so `done` can be
            // captured by reference. For the same reason, a callback that waits for the main
            // thread would deadlock.
            std::jthread([&done, id = succeeded ? DeviceInfo::Current().advertisingId : ""] { done(id); });
        });
    }

private:
    // The order matters. `isInstall` is read before the id is stored, or it would always be false;
    // the id is stored before the report, which carries it; the attribution follows the session.
    // With the unique id "abc", a first success stores "adid-abc" and raises both callbacks, while
    // the next run raises only `sessionReported`. A failed first start stores nothing, so a later
    // success still counts as the install.
    void OnSession(bool succeeded) {
        const bool isInstall = succeeded && GetAdid().empty();
        if (isInstall) Preferences::SetString(kAdidKey, "adid-" + DeviceInfo::Current().uniqueId);
        m_callbacks->sessionReported(Report(succeeded, ""));
        // `GetAttribution` has a value here, as the id was stored just above and `m_callbacks` is
        // set.
        if (isInstall) m_callbacks->attributionChanged(*GetAttribution());
    }

    // Serves sessions, which pass an empty token, and events alike. The id is read at the time of
    // the report, so it is empty after a failed first start.
    AdjustReport Report(bool succeeded, const std::string& eventToken) {
        return {.succeeded = succeeded,
                .willRetry = !succeeded,
                .message = succeeded ? "" : "The stand-in was told to fail",
                .timestamp = engine::DateTime::UtcNow().ToString(),
                .adid = GetAdid(),
                .eventToken = eventToken,
                .jsonResponse = succeeded ? "" : R"({"error": "told to fail"})"};
    }

    /// None until it is started.
    std::optional<AdjustCallbacks> m_callbacks;
};

}  // namespace

void InstallAdjustStandIn() {
    Port<Adjust>::Install(std::make_unique<AdjustStandIn>());
}

}  // namespace platform
