#pragma once

#include "engine/Engine.h"
#include "engine/ui/Ui.h"
#include "game/ui/missions/MissionTrack.h"

namespace engine {
class ParticleSystem;
}

namespace Views {

/// Shows one mission's progress and reward, and draws the eye while that can be claimed.
class MissionRow : public engine::Component {
public:
    Ref<engine::Text> currentValue;
    Ref<engine::Text> maxValue;
    Ref<engine::Image> progress;
    Ref<engine::Text> rewardValue;
    Ref<engine::ParticleSystem> fx;
    Ref<engine::RectTransform> adButton;
    Ref<engine::RectTransform> adBadge;

    static void Describe(engine::Fields<MissionRow>& fields);

    void Show(const Models::MissionTrack& track) const;
    /// Stops the effects and, with `claimable`, starts them afresh.
    void AnimControl(bool claimable) const;
};

}  // namespace Views
