#include "game/flow/progress/RocketLuckManager.h"

#include "game/flow/GameManager.h"
#include "game/flow/progress/Saved.h"
#include "game/ui/rocketluck/RocketLuckViewModel.h"

namespace game {
namespace {

using Managers::GameManager;

constexpr int kLevelsBetweenSpins = 10;
constexpr Models::Saved<int> kLevelOfLastFreeSpin{"SnipersLuck"};

}  // namespace

bool RocketLuckManager::IsSnipersLuckLevel(int level) {
    return level > 1 && level % kLevelsBetweenSpins == 0;
}

void RocketLuckManager::CheckOpen() {
    const int level = GameManager::LastCompletedLevel();
    if (!IsSnipersLuckLevel(level) || kLevelOfLastFreeSpin() == level) return;
    OpenRocketLuck();
    kLevelOfLastFreeSpin.Set(level);
}

void RocketLuckManager::OpenRocketLuck() {
    const int tens = GameManager::LastCompletedLevel() / kLevelsBetweenSpins;
    LuckMultiplier = static_cast<float>(2 * tens) / 9.9999f + 0.8f;
    if (const auto wheel = UIModule::Get<ViewModels::RocketLuckViewModel>()) wheel->Open();
}

}  // namespace game
