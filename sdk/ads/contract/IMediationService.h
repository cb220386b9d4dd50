#pragma once

#include "sdk/ads/contract/IAd.h"
#include "sdk/foundation/framework/lifecycle/InitializationResult.h"

namespace ZandrelGames::OrvexModule {

/// A service's key and the ad unit of each format. The id of a format that it does not serve is empty.
class IMediationServiceConfig {
public:
    virtual ~IMediationServiceConfig() = default;

    virtual std::string ApplicationID() const = 0;
    virtual std::string BannerID() const = 0;
    virtual std::string InterstitialID() const = 0;
    virtual std::string RewardedVideoID() const = 0;
    virtual std::string AppOpenID() const = 0;
    virtual std::string MrecID() const = 0;
    virtual bool IsChildApp() const = 0;
};

/// What stands between the ads module and a mediation SDK. It registers before the module starts and reports one final
/// result. Its ad objects exist by then, and are never replaced.
class IMediationService : public virtual Nubrel::IService {
public:
    virtual std::string SDKVersion() const = 0;
    virtual const IMediationServiceConfig& ServiceConfig() const = 0;
    /// Opens the mediation SDK's own debugger.
    virtual void OpenDebugMenu() = 0;

    virtual IAdPartialScreen* Banner() = 0;
    virtual IAdFullScreen* Interstitial() = 0;
    virtual IAdFullScreen* RewardedVideo() = 0;
};

/// A service offers app-open ads by implementing this too.
class IAppOpenAdHandler {
public:
    virtual ~IAppOpenAdHandler() = default;
    virtual IAdFullScreen* AppOpen() = 0;
};

/// A service offers medium rectangles by implementing this too.
class IMrecAdHandler {
public:
    virtual ~IMrecAdHandler() = default;
    virtual IAdPartialScreen* Mrec() = 0;
};

}  // namespace ZandrelGames::OrvexModule
