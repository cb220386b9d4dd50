/*
 * Offers one method per standard event, each of which fixes the event's text and its argument keys
 * and passes them to the private virtual `Send`. An implementation supplies `Send` and
 * `SendCustom`, and callers cannot reach `Send` directly. The caller's extra data travels beside
 * the standard arguments as its own parameter and is not merged here.
 */
#pragma once

#include "sdk/analytics/interfaces/IAnalyticsService.h"

#include <optional>

namespace ZandrelGames::MiraboModule {

/// The engine maker's analytics and its standard events.
class IEngineAnalyticsService : public IAnalyticsService {
public:
    // Goes out as the text `EnumName` gives for it, not as a number, so the order of the
    // enumerators does not matter to the event.
    enum class StoreType { Soft, Premium };
    enum class CurrencyType { Soft, Premium };

    using Text = const std::string&;
    using Data = const Parameters&;
    /// A level goes by its index when there is one, and else by its name.
    using Index = std::optional<int>;

    // Serves both the share and its acceptance. All four texts are sent, even when empty.
    struct Share {
        std::string shareType;
        std::string socialNetwork;
        std::string senderId;
        std::string recipientId;
    };

    // Describes one ad for all five ad events, so an offer and its completion can be matched by
    // the same keys.
    struct Ad {
        bool rewarded = false;
        std::string network;
        std::string placementId;
    };

    // Every field is sent, including those left at their defaults: an untouched value reports the
    // soft currency, an amount of 0 and empty texts.
    struct Acquisition {
        CurrencyType currencyType = CurrencyType::Soft;
        std::string transactionContext;
        float amount = 0;
        std::string itemId;
        std::string itemType;
        std::string level;
        std::string transactionId;
    };

    // `__func__` has to be written in the public method itself; inside a shared helper it would
    // give the helper's name to the log. The `{}` here is an empty argument map, which is allowed,
    // unlike a bare `{}` for the extra data.
    void SendGameStart(Data data = std::nullopt) { Send(__func__, "game_start", {}, data); }
    // Unlike the other level events, this one sends the name along with the index.
    void SendGameOver(Index index, Text name, Data data = std::nullopt);

    // The only event here that asks `Send` to be quiet, and only when the level has no index.
    void SendLevelStart(Index index, Text name, Data data = std::nullopt);
    // The name is used only when there is no index: 4 and "Cave" send `index` = 4 and leave the
    // name out. The fail, quit, skip and level-up events below do the same.
    void SendLevelEnd(Index index, Text name, Data data = std::nullopt) {
        Send(__func__, "level_complete", Of(index, name), data);
    }
    void SendLevelFail(Index index, Text name, Data data = std::nullopt) {
        Send(__func__, "level_fail", Of(index, name), data);
    }
    void SendLevelQuit(Index index, Text name, Data data = std::nullopt) {
        Send(__func__, "level_quit", Of(index, name), data);
    }
    void SendLevelSkip(Index index, Text name, Data data = std::nullopt) {
        Send(__func__, "level_skip", Of(index, name), data);
    }
    void SendLevelUp(Index index, Text name, Data data = std::nullopt) {
        Send(__func__, "level_up", Of(index, name), data);
    }

    void SendScreenView(Text name, Data data = std::nullopt) {
        Send(__func__, "screen_visit", {{"screen_name", name}}, data);
    }
    void SendCutSceneStart(Text name, Data data = std::nullopt) {
        Send(__func__, "cutscene_start", {{"name", name}}, data);
    }
    void SendCutSceneSkip(Text name, Data data = std::nullopt) {
        Send(__func__, "cutscene_skip", {{"name", name}}, data);
    }
    void SendFirstInteraction(Text id, Data data = std::nullopt) {
        Send(__func__, "first_interaction", {{"id", id}}, data);
    }

    void SendTutorialBegin(Text id, Data data = std::nullopt) { Send(__func__, "tutorial_start", {{"id", id}}, data); }
    // The step number goes out as given, with no shift, so the caller decides whether counting
    // starts at 0 or 1.
    void SendTutorialStep(int step, Text id, Data data = std::nullopt) {
        Send(__func__, "tutorial_step", Step(step, id), data);
    }
    void SendTutorialEnd(Text id, Data data = std::nullopt) { Send(__func__, "tutorial_complete", {{"id", id}}, data); }
    void SendTutorialSkip(Text id, Data data = std::nullopt) { Send(__func__, "tutorial_skip", {{"id", id}}, data); }

    void SendNotificationEnable(Data data = std::nullopt) { Send(__func__, "push_notification_enable", {}, data); }
    void SendNotificationClick(Text id, Data data = std::nullopt) {
        Send(__func__, "push_notification_click", {{"id", id}}, data);
    }
    void SendChatMsgSent(Data data = std::nullopt) { Send(__func__, "chat_message_sent", {}, data); }
    void SendAchievementUnlocked(Text id, Data data = std::nullopt) {
        Send(__func__, "achievement_unlocked", {{"id", id}}, data);
    }
    void SendAchievementStep(int step, Text id, Data data = std::nullopt) {
        Send(__func__, "achievement_step", Step(step, id), data);
    }
    void SendUserSignUp(Text network, Data data = std::nullopt) {
        Send(__func__, "user_signup", {{"network", network}}, data);
    }
    void SendSocialShare(const Share& share, Data data = std::nullopt) {
        Send(__func__, "social_share", Of(share), data);
    }
    void SendSocialAccept(const Share& share, Data data = std::nullopt) {
        Send(__func__, "social_share_accept", Of(share), data);
    }

    void SendAdOffer(const Ad& ad, Data data = std::nullopt) { Send(__func__, "ad_offer", Of(ad), data); }
    void SendAdStart(const Ad& ad, Data data = std::nullopt) { Send(__func__, "ad_start", Of(ad), data); }
    void SendAdComplete(const Ad& ad, Data data = std::nullopt) { Send(__func__, "ad_complete", Of(ad), data); }
    void SendAdSkip(const Ad& ad, Data data = std::nullopt) { Send(__func__, "ad_skip", Of(ad), data); }
    void SendPostAdAction(const Ad& ad, Data data = std::nullopt) { Send(__func__, "post_ad_action", Of(ad), data); }

    void SendStoreOpen(StoreType store, Data data = std::nullopt);
    void SendStoreItemClick(StoreType store, Text itemId, Text itemName, Data data = std::nullopt);
    void SendItemAcquired(const Acquisition& item, Data data = std::nullopt);

private:
    /// `operation` is the caller's name, for the log.
    virtual void Send(Text operation, Text event, const engine::ValueMap& arguments, Data data,
                      bool quietly = false) = 0;

    // The argument's type picks the overload. Changing a key in one of them changes every event
    // built with it.
    static engine::ValueMap Of(Index index, Text name);
    static engine::ValueMap Of(const Share& share);
    static engine::ValueMap Of(const Ad& ad);
    // Shared by tutorials and achievements: step 2 of "intro" gives `step_index` = 2 and `id` =
    // "intro".
    static engine::ValueMap Step(int step, Text id) { return {{"step_index", step}, {"id", id}}; }
};

}  // namespace ZandrelGames::MiraboModule
