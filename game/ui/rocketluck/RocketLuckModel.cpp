/*
 * Moves the light round the wheel in steps that grow longer up to a limit. `StartRun` must come
 * first, as it resets slot and timing; after `SlowDown` the growth itself grows.
 */
#include "game/ui/rocketluck/RocketLuckModel.h"

#include <algorithm>
#include <utility>

namespace Models {
namespace {

constexpr std::array<float, RocketLuckModel::kSlotCount> kBaseCoins{50, 150, 500, 250, 1000, 300, 150, 400};

constexpr float kFirstStepTime = 0.05f;
constexpr float kLongestStepTime = 0.25f;
constexpr float kFastTimeAdd = 0.003f;
constexpr float kBraking = 0.0005f;

}  // namespace

void RocketLuckModel::GenerateRewards(float multiplier) {
    // The cast drops the fraction: 50 at a multiplier of 1.25 pays 62.
    std::ranges::transform(kBaseCoins, rewardCounts.begin(),
                           [multiplier](float coins) { return static_cast<int>(multiplier * coins); });
}

void RocketLuckModel::StartRun() {
    m_currentStep = -1;
    m_stepTime = kFirstStepTime;
    m_timeAdd = kFastTimeAdd;
    m_isFast = true;
}

float RocketLuckModel::ChangeStep() {
    m_currentStep = (m_currentStep + 1) % kSlotCount;
    if (m_stepTime >= kLongestStepTime) return 0;
    if (!m_isFast) m_timeAdd += kBraking;
    // Returns the old time and keeps the longer one: a fast run gives 0.05, 0.053, 0.056.
    return std::exchange(m_stepTime, m_stepTime + m_timeAdd);
}

}  // namespace Models
