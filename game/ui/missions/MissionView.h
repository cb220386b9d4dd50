/*
 * Gives the mission screen its buttons as separate fields for the scene, and by mission type for
 * the code that handles the missions alike.
 */
#pragma once

#include "engine/ui/Ui.h"
#include "game/ui/framework/AnimatedView.h"
#include "game/ui/missions/MissionRow.h"

namespace Views {

class MissionView : public Vessmer::Views::AnimatedView {
public:
    Ref<engine::Button> closeButton;
    Ref<engine::Button> headShotButton;
    Ref<engine::Button> deadButton;
    Ref<engine::Button> explosionButton;
    // These pay double, for a video.
    Ref<engine::Button> adHeadShotButton;
    Ref<engine::Button> adDeadButton;
    Ref<engine::Button> adExplosionButton;

    static void Describe(engine::Fields<MissionView>& fields);

    // The button is dereferenced without a check, so the fields of all three missions must be set,
    // not just the one asked for.
    engine::Button& ClaimButton(Models::missionType mission) const;
    engine::Button& AdButton(Models::missionType mission) const;
    /// The one that holds the mission's buttons.
    MissionRow& Row(Models::missionType mission) const;
};

}  // namespace Views
