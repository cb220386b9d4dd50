#include "game/flow/progress/RocketLuckManager.h"

#include "engine/ui/graphics/Sprite.h"
#include "game/flow/GameManager.h"
#include "game/flow/progress/Saved.h"
#include "game/ui/rocketluck/RocketLuckViewModel.h"

namespace game {
namespace {

using Managers::GameManager;

constexpr Models::Saved<int> kLastFreeSpinLevel{"SnipersLuck"};
constexpr int kLevelsPerFreeSpin = 10;

constexpr float kFirstMultiplier = 0.8f;
/// Each ten levels add a hair over a fifth, so that cutting off a prize's fraction never costs a coin. The steps are
/// doubled before the division, in single precision, as the prizes have always been worked out.
constexpr float kMultiplierDivisor = 9.9999f;

}  // namespace

void RocketLuckManager::Describe(engine::Fields<RocketLuckManager>& fields) {
    fields.Add("rewardIcons", &RocketLuckManager::rewardIcons);
}

bool RocketLuckManager::IsSnipersLuckLevel(int level) {
    return level > 1 && level % kLevelsPerFreeSpin == 0;
}

void RocketLuckManager::CheckOpen() {
    const int level = GameManager::LastCompletedLevel();
    if (!IsSnipersLuckLevel(level) || kLastFreeSpinLevel() == level) return;
    OpenRocketLuck();
    kLastFreeSpinLevel.Set(level);
}

void RocketLuckManager::OpenRocketLuck() {
    const int steps = GameManager::LastCompletedLevel() / kLevelsPerFreeSpin;
    LuckMultiplier = static_cast<float>(2 * steps) / kMultiplierDivisor + kFirstMultiplier;
    if (const auto wheel = UIModule::Get<ViewModels::RocketLuckViewModel>()) wheel->Open();
}

}  // namespace game
