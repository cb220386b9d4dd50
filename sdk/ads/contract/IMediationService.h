#pragma once

#include "sdk/ads/contract/IAd.h"
#include "sdk/foundation/framework/lifecycle/InitializationResult.h"

namespace ZandrelGames::OrvexModule {

namespace AdConfigs {

/// What the configuration of a format's ads has in common: nothing but being one.
class IAdConfig {
public:
    virtual ~IAdConfig() = default;
};

class IBannerAdConfig : public virtual IAdConfig {
public:
    virtual std::string BannerID() const = 0;
};

class IInterstitialAdConfig : public virtual IAdConfig {
public:
    virtual std::string InterstitialID() const = 0;
};

class IRewardedVideoAdConfig : public virtual IAdConfig {
public:
    virtual std::string RewardedVideoID() const = 0;
};

/// Only a configuration that serves app-open ads has one.
class IAppOpenAdConfig : public virtual IAdConfig {
public:
    virtual std::string AppOpenID() const = 0;
};

/// Only a configuration that serves medium rectangles has one.
class IMrecAdConfig : public virtual IAdConfig {
public:
    virtual std::string MrecID() const = 0;
};

}  // namespace AdConfigs

/// A service's key and the ad units of the three formats that every service serves.
class IMediationServiceConfig : public AdConfigs::IBannerAdConfig,
                                public AdConfigs::IInterstitialAdConfig,
                                public AdConfigs::IRewardedVideoAdConfig {
public:
    virtual std::string ApplicationID() const = 0;
    virtual bool IsChildApp() const = 0;
};

/// What hands out a format's ad object: nothing but being one.
class IAdHandler {
public:
    virtual ~IAdHandler() = default;
};

class IBannerAdHandler : public virtual IAdHandler {
public:
    virtual IAdPartialScreen* Banner() = 0;
};

class IInterstitialAdHandler : public virtual IAdHandler {
public:
    virtual IAdFullScreen* Interstitial() = 0;
};

class IRewardedVideoAdHandler : public virtual IAdHandler {
public:
    virtual IAdFullScreen* RewardedVideo() = 0;
};

/// A service offers app-open ads by implementing this too.
class IAppOpenAdHandler : public virtual IAdHandler {
public:
    virtual IAdFullScreen* AppOpen() = 0;
};

/// A service offers medium rectangles by implementing this too.
class IMrecAdHandler : public virtual IAdHandler {
public:
    virtual IAdPartialScreen* Mrec() = 0;
};

/// What stands between the ads module and a mediation SDK. It registers before the module starts and reports one final
/// result. Its ad objects exist by then, and are never replaced.
class IMediationService : public virtual Nubrel::IService,
                          public IBannerAdHandler,
                          public IInterstitialAdHandler,
                          public IRewardedVideoAdHandler {
public:
    virtual std::string SDKVersion() const = 0;
    virtual const IMediationServiceConfig& ServiceConfig() const = 0;
    /// Opens the mediation SDK's own debugger.
    virtual void OpenDebugMenu() = 0;
};

}  // namespace ZandrelGames::OrvexModule
