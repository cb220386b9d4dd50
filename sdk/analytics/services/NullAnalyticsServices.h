// Placeholders for the services that this application does not include, so that asking for one finds an object.
#pragma once

#include "sdk/analytics/Mirabo.h"
#include "sdk/analytics/interfaces/IFacebookAnalyticsService.h"
#include "sdk/analytics/interfaces/IGameAnalyticsService.h"
#include "sdk/foundation/logging/Extensions.h"

namespace ZandrelGames::MiraboModule {

/// Always fails to start, and answers every send with a warning.
template <class TService, class TInterface>
class NullAnalyticsService : public TInterface {
public:
    /// The load-time hook, before the first scene.
    static void Inject() { Mirabo::RegisterService(PerRun<TService>::Get()); }

    // Does nothing, as there is no state to move: the failure is already fixed.
    void Initialize() final {}
    // Never turns true, so code that polls it would wait forever; `WhenReady` gives an answer.
    bool Ready() const final { return false; }
    // Answers inside the call itself, and again for each callback passed in, so nothing is stored.
    // An empty callback is ignored.
    void WhenReady(ResultCallback callback) final {
        if (callback) callback(InitializationResult::FailedToInitialize);
    }

protected:
    // The cast needs `TService` to be the class that derives from this one. It makes the log entry
    // come from the concrete service, not from this template.
    void DefaultWarning() const {
        Utilities::Extensions::Warn(
            static_cast<const TService&>(*this),
            Format("You are using {0} analytics service without importing it! Is this intentional?",
                   TService::kVendor));
    }
};

// Discards the arguments of every send, so an event made here is lost, not queued for later.
class NullGameAnalyticsService final : public NullAnalyticsService<NullGameAnalyticsService, IGameAnalyticsService> {
public:
    // Must be public, because the base class reads it through `TService`. It fills the placeholder
    // in the warning: "You are using game analytics service without importing it!"
    static constexpr std::string_view kVendor = "game";

    void SendCustom(const std::string&, const Parameters&) override { DefaultWarning(); }
    void SendDesignEvent(const std::string&, std::optional<float>, Fields) override { DefaultWarning(); }
    void SendErrorEvent(GameAnalytics::ErrorSeverity, const std::string&, Fields) override { DefaultWarning(); }
    void SendResourceEvent(const GameAnalytics::ResourceEvent&, Fields) override { DefaultWarning(); }
    void SendAdEvent(const GameAnalytics::AdEvent&, Fields) override { DefaultWarning(); }
    void SendProgressionEvent(const GameAnalytics::ProgressionEvent&, Fields) override { DefaultWarning(); }
    void SendImpressionEvent(const GameAnalytics::ImpressionEvent&) override { DefaultWarning(); }
};

class NullFacebookAnalyticsService final
    : public NullAnalyticsService<NullFacebookAnalyticsService, IFacebookAnalyticsService> {
public:
    static constexpr std::string_view kVendor = "facebook";

    // Both overloads are overridden together, since declaring one alone would hide the other from
    // calls made on this class.
    void SendCustom(Text, const Parameters&) override { DefaultWarning(); }
    void SendCustom(Text, std::optional<float>, const ValueMap&) override { DefaultWarning(); }
    void SendAchievedLevel(Text) override { DefaultWarning(); }
    void SendCompletedRegistration(Text) override { DefaultWarning(); }
    void SendCompletedTutorial(Text, bool) override { DefaultWarning(); }
    void SendSpentCredits(Text, Text, double) override { DefaultWarning(); }
    void SendUnlockedAchievement(Text) override { DefaultWarning(); }
    void SendAdImpression(float, Text) override { DefaultWarning(); }
};

}  // namespace ZandrelGames::MiraboModule
