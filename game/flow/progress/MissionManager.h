#pragma once

#include "engine/Engine.h"
#include "game/flow/feedback/HitObjectType.h"

#include <map>

namespace engine {
class Sprite;
}

namespace game {

struct Reward {
    enum class RewardType { Gold, Weapon, Armor, Bullet, Bundle };

    RewardType type = RewardType::Gold;
    int amount = 0;
    Ref<SceneObject> item;

    static void Describe(engine::Fields<Reward>& fields);
};

/// Steps of rising targets. The last never completes, and no surplus is carried from one to the next.
struct Mission {
    std::string name;
    Asset<engine::Sprite> icon;
    std::vector<int> targets;
    /// For display: completing a step grants nothing.
    std::vector<Reward> rewards;
    int currentStep = 0;
    int currentAmount = 0;

    static void Describe(engine::Fields<Mission>& fields);

    void IncreaseAmount(int amount);
    /// Moves on if the target is reached, and returns whether it did.
    bool CompleteStep();
};

/// Keeps the saved progress of one mission per kind of target. The missions screen has its own: see `MissionTrack`.
class MissionManager : public engine::Component {
public:
    std::map<HitObjectType, Mission> missions;

    static void Describe(engine::Fields<MissionManager>& fields);

    /// A mission that was never saved keeps its authored progress.
    void Load();
    void AddProgress(HitObjectType missionType, int amount);
    void Save() const;

protected:
    void Awake() override { Load(); }
};

}  // namespace game
