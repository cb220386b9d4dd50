/*
 * Makes the types of the game's flow known to the engine. Components go into the registry that the
 * caller passes in, while items and loot boxes, being assets, go to engine::Assets. Nothing is
 * created here.
 */
#include "game/flow/FlowComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/flow/GameManager.h"
#include "game/flow/UIManager.h"
#include "game/flow/feedback/AudioManager.h"
#include "game/flow/feedback/ButtonAudio.h"
#include "game/flow/feedback/HitObjectManager.h"
#include "game/flow/feedback/LocalizationManager.h"
#include "game/flow/feedback/MusicSettings.h"
#include "game/flow/hud/CoinManager.h"
#include "game/flow/hud/DistanceGUIManager.h"
#include "game/flow/hud/IndicatorManager.h"
#include "game/flow/hud/TargetIndicatorView.h"
#include "game/flow/hud/TargetUIManager.h"
#include "game/flow/hud/UIEffects.h"
#include "game/flow/levels/EndOfLine.h"
#include "game/flow/levels/EnemyCarController.h"
#include "game/flow/levels/EnemyController.h"
#include "game/flow/levels/GenerateLevelList.h"
#include "game/flow/levels/Level.h"
#include "game/flow/levels/LevelManager.h"
#include "game/flow/levels/PathController.h"
#include "game/flow/levels/PoliceController.h"
#include "game/flow/levels/VehicleBehaviour.h"
#include "game/flow/levels/WPController.h"
#include "game/flow/notifications/SampleNotifications.h"
#include "game/flow/progress/CountDownManager.h"
#include "game/flow/progress/LootBoxBehaviour.h"
#include "game/flow/progress/LootBoxManager.h"
#include "game/flow/progress/MissionManager.h"
#include "game/flow/progress/RateUsReviewController.h"
#include "game/flow/progress/RocketLuckManager.h"
#include "game/flow/samples/SdkSamples.h"
#include "game/flow/shop/ItemManager.h"
#include "game/flow/shop/ShopManager.h"
#include "game/flow/startup/FacebokInit.h"
#include "game/flow/startup/GameInitializer.h"
#include "game/flow/startup/SlideLoadingControl.h"
#include "game/flow/startup/SplashUIManager.h"
#include "game/flow/tutorial/ArcherTutorialBehaviour.h"
#include "game/flow/tutorial/TutorialManager.h"
#include "game/flow/utilities/ObjectPool.h"
#include "game/flow/utilities/SimplifiedCameraBrainHelper.h"
#include "game/flow/utilities/WaitUtils.h"

namespace game {
namespace {

// The fold over the comma operator makes one RegisterType call for each type, from left to right:
// for WeaponItem and ArmorItem it runs RegisterType<WeaponItem>() and then
// RegisterType<ArmorItem>().
template <class... Types>
void RegisterAssetTypes() {
    (engine::Assets::RegisterType<Types>(), ...);
}

}  // namespace

// The two using directives let types of Controller and Models go by their short names; those of
// other namespaces, such as Managers, are written out.
void RegisterFlowComponents(engine::ComponentRegistry& registry) {
    using namespace Controller;
    using namespace Models;

    registry.Add<Managers::GameManager, Managers::UIManager, Managers::LevelManager>();
    // Some types have no header of their own name above, among them BonusLevel, VehicleController
    // and WayPointController, so a search for one should go by class name, not by file name.
    registry.Add<Level, BonusLevel, EnemyController, EnemyCarController, EndOfLine, PoliceController, VehicleController,
                 WPController, WayPointController, PathController, Miscellaneous::GenerateLevelList>();
    registry.Add<ShopManager, ItemManager, LootBoxManager, LootBoxBehaviour, Managers::CountDownManager>();
    registry.Add<MissionManager, RocketLuckManager, RateUsReviewController>();
    registry.Add<Managers::TutorialManager, ArcherTutorialBehaviour>();
    registry.Add<AudioManager, ButtonAudio, MusicSettings, HitObjectManager, LocalizationManager>();
    registry.Add<TargetUIManager, TargetItemElement, DistanceGUIManager, CoinManager, IndicatorManager,
                 TargetIndicatorView, UIEffects>();
    // The two camera helpers are separate types, and registering one does not cover the other.
    registry.Add<ObjectPool, WaitUtils, CameraBrainHelper, Fennow::Cameras::SimplifiedCameraBrainHelper>();
    // facebokInit is spelled as the class is, so a rename has to change both.
    registry.Add<GameInitializer, ZandrelGames::GameUtilities::SplashUIManager, Controls::SlideLoadingControl,
                 facebokInit>();
    registry.Add<OrvexTest, VibratorTest,
                 ZandrelGames::CrestelModule::LoadRandomPromoByButtonClickSample::LoadRandomlyByButtonClick>();

    // This does not go through the registry argument, so calling the function for a second
    // registry would register these asset types again.
    RegisterAssetTypes<WeaponItem, ArmorItem, ArrowItem, CoinItem, WeaponLootBox, ArmorLootBox, CoinLootBox>();
}

}  // namespace game
