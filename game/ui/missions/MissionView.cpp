/*
 * Finds a mission's buttons and row by its type, so that callers can loop over the missions.
 */
#include "game/ui/missions/MissionView.h"

namespace Views {

void MissionView::Describe(engine::Fields<MissionView>& fields) {
    fields.Extends<AnimatedView>();
    fields.Add("closeButton", &MissionView::closeButton);
    fields.Add("headShotButton", &MissionView::headShotButton);
    fields.Add("deadButton", &MissionView::deadButton);
    fields.Add("explosionButton", &MissionView::explosionButton);
    fields.Add("adHeadShotButton", &MissionView::adHeadShotButton);
    fields.Add("adDeadButton", &MissionView::adDeadButton);
    fields.Add("adExplosionButton", &MissionView::adExplosionButton);
}

// The array has to keep the order of `missionType`, whose value is the index; the same holds for
// `AdButton`.
engine::Button& MissionView::ClaimButton(Models::missionType mission) const {
    return *std::array{headShotButton, deadButton, explosionButton}.at(static_cast<std::size_t>(mission));
}

engine::Button& MissionView::AdButton(Models::missionType mission) const {
    return *std::array{adHeadShotButton, adDeadButton, adExplosionButton}.at(static_cast<std::size_t>(mission));
}

// Searched upwards from the claim button, which therefore has to sit inside its row.
MissionRow& MissionView::Row(Models::missionType mission) const {
    return *ClaimButton(mission).GetComponentInParent<MissionRow>();
}

}  // namespace Views
