#include "game/ui/settings/SettingsModel.h"

#include "engine/physics/Rigidbody.h"
#include "game/combat/projectile/AsBullet.h"
#include "game/flow/GameManager.h"
#include "game/ui/settings/SettingsViewModel.h"

namespace Models {

void SettingsModel::Restart() {
    if (const auto projectile = engine::FindOfType<game::AsBullet>()) {
        if (const auto body = projectile->GetComponent<engine::Rigidbody>()) body->SetKinematic(true);
    }
    Managers::GameManager::Instance()->SettingsRestart();
    UIModule::Get<ViewModels::SettingsViewModel>()->Close();
}

}  // namespace Models
