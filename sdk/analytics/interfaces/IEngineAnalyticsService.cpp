/*
 * Turns the typed arguments of the standard events into value maps and hands each map, with the
 * event's name and the caller's extra data, to the virtual `Send`. The `Of` overloads keep the
 * keys the same across events that describe the same thing.
 */
#include "sdk/analytics/interfaces/IEngineAnalyticsService.h"

#include "engine/core/EnumNames.h"

namespace ZandrelGames::MiraboModule {

using engine::EnumName;
using engine::ValueMap;

void IEngineAnalyticsService::SendLevelStart(Index index, Text name, Data data) {
    // With index 3 the event carries `index` = 3 and is sent normally; without an index it carries
    // `name` and is sent quietly.
    Send(__func__, "level_start", Of(index, name), data, /*quietly=*/!index);
}

void IEngineAnalyticsService::SendGameOver(Index index, Text name, Data data) {
    ValueMap level = Of(index, name);
    // Game over carries the name even when there is an index: 3 and "Cave" give both `index` = 3
    // and `name` = "Cave".
    level.Set("name", name);
    Send(__func__, "game_over", level, data);
}

void IEngineAnalyticsService::SendStoreOpen(StoreType store, Data data) {
    Send(__func__, "store_opened", {{"type", EnumName(store)}}, data);
}

void IEngineAnalyticsService::SendStoreItemClick(StoreType store, Text itemId, Text itemName, Data data) {
    Send(__func__, "store_item_click", {{"type", EnumName(store)}, {"item_id", itemId}, {"item_name", itemName}}, data);
}

void IEngineAnalyticsService::SendItemAcquired(const Acquisition& item, Data data) {
    const ValueMap arguments{{"currency_type", EnumName(item.currencyType)},
                             {"transaction_context", item.transactionContext},
                             {"amount", item.amount},
                             {"item_id", item.itemId},
                             {"item_type", item.itemType},
                             {"level", item.level},
                             {"transaction_id", item.transactionId}};
    Send(__func__, "item_acquired", arguments, data);
}

ValueMap IEngineAnalyticsService::Of(Index index, Text name) {
    // The test is for presence, not for zero, so level 0 goes out as `index` = 0.
    return index ? ValueMap{{"index", *index}} : ValueMap{{"name", name}};
}

ValueMap IEngineAnalyticsService::Of(const Share& share) {
    return {{"share_type", share.shareType},
            {"social_network", share.socialNetwork},
            {"sender_id", share.senderId},
            {"recipient_id", share.recipientId}};
}

ValueMap IEngineAnalyticsService::Of(const Ad& ad) {
    return {{"rewarded", ad.rewarded}, {"network", ad.network}, {"placement_id", ad.placementId}};
}

}  // namespace ZandrelGames::MiraboModule
