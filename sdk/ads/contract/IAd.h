#pragma once

#include "engine/core/Event.h"
#include "sdk/ads/contract/AdRecords.h"

namespace ZandrelGames::OrvexModule {

/// An ad object of any format. It raises its events on the main thread.
class IAd {
public:
    /// One that is made of several ad units raises these two for each of them.
    engine::Event<> FailedToLoad;
    engine::Event<> Loaded;
    engine::Event<> LoadedStatusChanged;
    /// The record is null when the ad object keeps none.
    engine::Event<AdDataPtr> Shown;
    engine::Event<> Clicked;
    /// After a load, once the record is complete.
    engine::Event<AdDataPtr> AdDataObtained;
    /// Once for each paid impression.
    engine::Event<AdDataPtr, AdRevenuePtr> RevenueDataObtained;
    engine::Event<AdDataPtr, AdErrorPtr> ErrorDataObtained;

    virtual ~IAd() = default;

    /// Whether it can work at all.
    virtual bool Enabled() const = 0;
    virtual bool IsLoaded() const = 0;
    virtual bool IsLoading() const = 0;
    virtual bool IsShowing() const = 0;

    // Null until there is one.
    virtual AdDataPtr Data() const = 0;
    virtual AdRevenuePtr RevenueData() const = 0;
    virtual AdErrorPtr ErrorData() const = 0;

    /// For its owner to call.
    virtual void Initialize() = 0;
    virtual void Load() = 0;
    /// `adTag` names the placement, and may be empty.
    virtual void Show(const std::string& adTag) = 0;
};

/// Covers the screen until it is closed. Loaded or not, a show ends in `FailedToShow`, or in `Shown` and then `Closed`.
class IAdFullScreen : public IAd {
public:
    engine::Event<> FailedToShow;
    /// False only for a rewarded video whose reward was not earned.
    engine::Event<bool> Closed;
};

/// A view that stays on screen beside the game.
class IAdPartialScreen : public IAd {
public:
    engine::Event<> Hidden;
    engine::Event<> Destroyed;

    virtual bool IsDestroyed() const = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
};

/// Keeps shows apart by the wall clock.
class IAdCapHandler {
public:
    /// A show was refused because of the cap.
    engine::Event<> Capped;

    virtual ~IAdCapHandler() = default;

    /// In UTC.
    virtual engine::DateTime NextShowTime() const = 0;
    virtual void SetNextShowTime(engine::DateTime time) = 0;

    /// The seconds until the next show; negative once that time has passed.
    double Cooldown() const {
        const engine::DateTime next = NextShowTime();
        return (next - engine::DateTime::UtcNow()).TotalSeconds();
    }
    bool IsCapped() const { return Cooldown() > 0; }
};

class IAdLoadRetryHandler {
public:
    virtual ~IAdLoadRetryHandler() = default;

    /// The retries since the last successful load.
    virtual int RetryAttempt() const = 0;
    virtual void SetRetryAttempt(int attempt) = 0;
};

}  // namespace ZandrelGames::OrvexModule
