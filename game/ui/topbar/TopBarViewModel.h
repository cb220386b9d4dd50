#pragma once

#include "game/flow/utilities/NumberAnimator.h"
#include "game/ui/framework/UIModule.h"
#include "game/ui/topbar/TopBarModel.h"
#include "game/ui/topbar/TopBarView.h"

#include <optional>

namespace ViewModels {

/// The head-up display of the levels and the map. It opens at the game's start and stays open.
class TopBarViewModel : public Vessmer::Core::ViewModel<Views::TopBarView, Models::TopBarModel> {
public:
    /// With `init`, the counter starts its slide afresh.
    void OnShowMoneyChanged(bool init, bool shown);

protected:
    void Bind() override;

private:
    void BindVisibility(Subject<bool>& shown, Ref<SceneObject> object);
    void OnBulletChanged(bool init, int rounds);
    void OnLevelChanged(bool init, int level);
    void OnSettingsButtonStateChanged(bool init, bool shown);

    std::optional<Utilities::NumberAnimator> m_moneyAnimator;
};

/// The scene's top bar.
inline TopBarViewModel& TopBar() {
    return *UIModule::Get<TopBarViewModel>();
}

}  // namespace ViewModels
