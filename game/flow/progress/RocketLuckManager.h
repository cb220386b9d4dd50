#pragma once

#include "engine/Engine.h"
#include "sdk/foundation/framework/SingletonBehaviour.h"

#include <map>

namespace engine {
class Sprite;
}

namespace game {

/// Opens the luck wheel, whose prizes grow with every ten levels won.
class RocketLuckManager : public ZandrelGames::Nubrel::SingletonBehaviour<RocketLuckManager> {
public:
    enum class RewardType { Gold };

    float LuckMultiplier = 1;
    std::map<RewardType, Asset<engine::Sprite>> rewardIcons;

    static void Describe(engine::Fields<RocketLuckManager>& fields);
    /// Whether that many won levels earn a free spin.
    static bool IsSnipersLuckLevel(int level);

    /// Gives the free spin, once for each level that earns it.
    void CheckOpen();
    void OpenRocketLuck();
};

}  // namespace game
