/*
 * Counts hits towards each mission's current target and keeps the counts in the preferences. Awake
 * loads them; AddProgress raises one mission, which may complete a step, and then saves them all.
 */
#include "game/flow/progress/MissionManager.h"

#include "engine/ui/graphics/Sprite.h"
#include "platform/device/Preferences.h"

namespace game {
namespace {

using platform::Preferences;

// The key contains the type's text form, so changing that text would cut off progress already
// saved.
std::string StepKey(HitObjectType type) {
    return Format("{0}_currentStep", type);
}

std::string AmountKey(HitObjectType type) {
    return Format("{0}_currentAmount", type);
}

}  // namespace

void Reward::Describe(engine::Fields<Reward>& fields) {
    fields.Add("type", &Reward::type);
    fields.Add("amount", &Reward::amount);
    fields.Add("item", &Reward::item);
}

void Mission::Describe(engine::Fields<Mission>& fields) {
    fields.Add("name", &Mission::name);
    fields.Add("icon", &Mission::icon);
    fields.Add("targets", &Mission::targets);
    fields.Add("rewards", &Mission::rewards);
    fields.Add("currentStep", &Mission::currentStep);
    fields.Add("currentAmount", &Mission::currentAmount);
}

void Mission::IncreaseAmount(int amount) {
    currentAmount += amount;
    CompleteStep();
}

bool Mission::CompleteStep() {
    // The signed size makes this false for empty targets, and the test runs first, so targets is
    // never indexed out of range.
    const bool hasNextStep = currentStep >= 0 && currentStep < std::ssize(targets) - 1;
    if (!hasNextStep || currentAmount < targets[currentStep]) return false;
    ++currentStep;
    // With targets 10 and 25, adding 12 moves to step 1 at 0. One call completes at most one step,
    // however large the amount.
    currentAmount = 0;
    return true;
}

void MissionManager::Describe(engine::Fields<MissionManager>& fields) {
    fields.Add("missions", &MissionManager::missions);
}

void MissionManager::Load() {
    for (auto& [type, mission] : missions) {
        // Save writes both keys together, so checking one is enough.
        if (!Preferences::HasKey(StepKey(type))) continue;
        mission.currentStep = Preferences::GetInt(StepKey(type));
        mission.currentAmount = Preferences::GetInt(AmountKey(type));
    }
}

void MissionManager::AddProgress(HitObjectType missionType, int amount) {
    const auto found = missions.find(missionType);
    if (found == missions.end()) return;
    found->second.IncreaseAmount(amount);
    Save();
}

void MissionManager::Save() const {
    for (const auto& [type, mission] : missions) {
        Preferences::SetInt(StepKey(type), mission.currentStep);
        Preferences::SetInt(AmountKey(type), mission.currentAmount);
    }
}

}  // namespace game
