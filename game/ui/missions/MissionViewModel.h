#pragma once

#include "game/ui/framework/UIModule.h"
#include "game/ui/missions/MissionModel.h"
#include "game/ui/missions/MissionView.h"

namespace ViewModels {

/// The missions and their rewards.
class MissionViewModel : public Vessmer::Core::ViewModel<Views::MissionView, Models::MissionModel> {
public:
    enum class DataType { ArrowMission, Default };

    /// With `Default`, the missions show but pay nothing.
    DataType missionDataType = DataType::ArrowMission;

    static void Describe(engine::Fields<MissionViewModel>& fields);

    void OnCanWatchAdsSetOrChanged(bool init, bool canWatch);
    /// Plays an effect at that object, for two seconds.
    void showcaseFx(const Template& fx, const SceneObject& at);
    /// Accepts video requests again after that much game time.
    void UnlockButtons(float delay);

protected:
    void Bind() override;
    void Unbind() override;

private:
    void Refresh();
    /// Pays the step's coins that many times, if its target is reached.
    void Claim(Models::missionType mission, int times);
    void ClaimWithAd(Models::missionType mission);

    /// A video was asked for within the last second.
    bool m_blockButtons = false;
};

}  // namespace ViewModels
