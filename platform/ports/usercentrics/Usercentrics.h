#pragma once

#include "engine/assets/Describe.h"
#include "engine/core/Event.h"
#include "platform/ports/Port.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct UsercentricsOptions {
    enum class NetworkMode { World, Eu };

    std::string defaultLanguage;
    std::string version;
    bool debugMode = false;
    int timeoutMillis = 10'000;
    NetworkMode networkMode = NetworkMode::World;
    bool consentMediation = false;
    std::string androidStatusBarColor;
    bool androidDisableSystemBackButton = false;
    bool androidWindowFullscreen = false;

    static void Describe(engine::Fields<UsercentricsOptions>& fields);
};

/// Whether the player allows one service.
struct UsercentricsConsent {
    std::string templateId;
    bool status = false;

    static void Describe(engine::Fields<UsercentricsConsent>& fields);
};

/// One purpose, special feature or vendor of the IAB TCF, and what the player allows it.
struct UsercentricsTCFEntry {
    int id = 0;
    std::string name;
    std::optional<bool> consent;
    std::optional<bool> legitimateInterestConsent;

    static void Describe(engine::Fields<UsercentricsTCFEntry>& fields);
};

/// What the SDK holds of the IAB TCF: every entry the player is asked about, and the consent string that encodes it.
struct UsercentricsTCFData {
    std::vector<UsercentricsTCFEntry> purposes;
    std::vector<UsercentricsTCFEntry> specialFeatures;
    std::vector<UsercentricsTCFEntry> vendors;
    std::string tcString;

    static void Describe(engine::Fields<UsercentricsTCFData>& fields);
};

struct UsercentricsReadyStatus {
    bool shouldCollectConsent = false;
    std::vector<UsercentricsConsent> consents;
    bool bannerRequiredAtLocation = false;
    std::string countryCode;
    std::string regionCode;
};

struct UsercentricsUpdate {
    std::vector<UsercentricsConsent> consents;
    std::string controllerId;
    std::optional<std::string> tcString;
    std::optional<std::string> acString;
    std::optional<std::string> uspString;
};

struct UsercentricsBannerSettings {
    bool disableSystemBackButton = false;
    std::string statusBarColor;
    bool windowFullscreen = false;
    bool showCloseButton = false;
};

/// The consent-management SDK. Its callbacks come on the main thread, in a later frame.
class Usercentrics {
public:
    enum class Variant { Default, CCPA, TCF };

    struct Settings {
        std::string name;
        std::string rulesetId;
        std::string settingsId;
        UsercentricsOptions options;
    };

    /// Raised before the form that changed the consents reports that it has closed.
    engine::Event<const UsercentricsUpdate&> ConsentUpdated;
    /// Carries the consents that the SDK itself passed on to other vendors.
    engine::Event<const std::vector<UsercentricsConsent>&> ConsentMediation;

    virtual ~Usercentrics() = default;

    /// One of the two callbacks follows. Throws `VendorError` for settings that it cannot start with.
    virtual void Start(const Settings& settings, std::function<void(const UsercentricsReadyStatus&)> ready,
                       std::function<void(const std::string& message)> failed) = 0;

    virtual std::optional<Variant> ActiveVariant() = 0;
    virtual void GetTCFData(std::function<void(const UsercentricsTCFData& data)> done) = 0;
    virtual std::optional<std::string> ACString() = 0;
    virtual std::optional<std::string> USPString() = 0;

    virtual void ShowFirstLayer(engine::Action closed) = 0;
    virtual void ShowSecondLayer(const UsercentricsBannerSettings& settings, engine::Action closed) = 0;
};

}  // namespace platform
