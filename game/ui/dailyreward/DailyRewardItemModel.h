#pragma once

#include "engine/ui/Ui.h"
#include "game/flow/shop/ItemData.h"

namespace Models {

/// One day's gift: the item, or without one the coins.
struct DailyRewardItemData {
    Asset<ItemData> rewardedItem;
    int coinReward = 0;

    static void Describe(engine::Fields<DailyRewardItemData>& fields);
};

/// One day's cell. Its object has the image that turns grey when the day is over.
class DailyRewardItemModel : public engine::Component {
public:
    DailyRewardItemData dailyRewardItemData;
    /// Shows the item; a day of coins keeps the authored picture.
    Ref<engine::Image> thumbail;
    Ref<engine::Text> infoText;
    Ref<SceneObject> okImage;
    Ref<SceneObject> glowFXObject;

    static void Describe(engine::Fields<DailyRewardItemModel>& fields);

    void Show(bool isOver) const;
    void Grant() const;
};

}  // namespace Models
