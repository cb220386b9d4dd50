#pragma once

#include "engine/assets/Describe.h"

#include <cstdint>
#include <string>

namespace platform {

/// How the attribution SDK is to work.
struct AdjustOptions {
    enum class LogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };
    enum class Environments { Sandbox, Production };
    enum class UrlStrategy { Default, DataResidencyEU, DataResidencyTR, DataResidencyUS, India, China };

    LogLevel AdjustLogLevel = LogLevel::Suppress;
    Environments Environment = Environments::Production;
    bool eventBuffering = false;
    bool sendInBackground = false;
    bool launchDeferredDeeplink = true;
    bool needsCost = false;
    bool coppaCompliant = false;
    bool linkMe = false;
    std::string defaultTracker;
    UrlStrategy urlStrategy = UrlStrategy::Default;
    /// In seconds.
    double startDelay = 0;
    // The app secret.
    std::int64_t secretId = 0;
    std::int64_t info1 = 0;
    std::int64_t info2 = 0;
    std::int64_t info3 = 0;
    std::int64_t info4 = 0;
    bool preinstallTracking = false;
    std::string preinstallFilePath;
    bool playStoreKidsApp = false;
    bool adServicesInfoReading = true;
    bool idfaInfoReading = true;
    bool skAdNetworkHandling = true;
    /// Not set in the attribution service's configuration: it comes from the Facebook SDK's settings.
    std::string facebookAppId;

    static void Describe(engine::Fields<AdjustOptions>& fields);
};

}  // namespace platform
