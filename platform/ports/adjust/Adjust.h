#pragma once

#include "engine/core/Value.h"
#include "platform/ports/Port.h"

#include <functional>
#include <optional>
#include <string>

namespace platform {

struct AdjustOptions;

/// Where an install came from.
struct AdjustAttribution {
    std::string adid;
    std::string network;
    std::string adgroup;
    std::string campaign;
    std::string creative;
    std::string clickLabel;
    std::string trackerName;
    std::string trackerToken;
    std::string costType;
    std::optional<double> costAmount;
    std::string costCurrency;
    std::string fbInstallReferrer;
};

struct AdjustEvent {
    std::string token;
    /// All of them texts.
    engine::ValueMap callbackParameters;
    std::optional<double> revenue;
    std::string currency;
};

struct AdjustAdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string adUnit;
    std::string placement;
};

/// How the delivery of an event or a session went. What the SDK does not know is empty.
struct AdjustReport {
    bool succeeded = false;
    bool willRetry = false;
    std::string message;
    std::string timestamp;
    std::string adid;
    std::string eventToken;
    std::string callbackId;
    std::string jsonResponse;
};

/// Every one is set, and is called on the main thread.
struct AdjustCallbacks {
    std::function<void(const std::string& line)> log;
    std::function<void(const AdjustReport&)> eventReported;
    std::function<void(const AdjustReport&)> sessionReported;
    std::function<void(const std::string& url)> deferredDeeplink;
    std::function<void(const AdjustAttribution&)> attributionChanged;
};

/// The attribution service's SDK.
class Adjust {
public:
    virtual ~Adjust() = default;

    virtual void Start(const std::string& appToken, const AdjustOptions& options, AdjustCallbacks callbacks) = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual void SetOfflineMode(bool offline) = 0;
    virtual void SetDeviceToken(const std::string& pushToken) = 0;
    virtual void AppWillOpenUrl(const std::string& url) = 0;

    virtual void TrackEvent(const AdjustEvent& event) = 0;
    virtual void TrackAdRevenue(const AdjustAdRevenue& revenue) = 0;
    virtual void TrackAdRevenue(const std::string& source, const std::string& payload) = 0;

    virtual void TrackMeasurementConsent(bool granted) = 0;
    /// One record of third-party sharing: texts that the partner defines.
    virtual void TrackGranularOptions(const std::string& partner, const engine::ValueMap& options) = 0;
    /// One record of third-party sharing: which kinds of data the partner may have.
    virtual void TrackPartnerSharing(const std::string& partner, const engine::ValueMap& allowed) = 0;

    /// The SDK's own id of the device; empty until it knows it.
    virtual std::string GetAdid() = 0;
    virtual std::optional<AdjustAttribution> GetAttribution() = 0;
    /// Empty when it is unavailable. Works before `Start`, and may answer on another thread.
    virtual void GetAdvertisingId(std::function<void(const std::string&)> done) = 0;
};

}  // namespace platform
