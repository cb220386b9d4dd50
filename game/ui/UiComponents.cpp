/*
 * Tells the engine which UI classes exist, in one pass over the screens and widgets. Each Add call
 * takes a group of classes as template arguments, often a view with its view model and the smaller
 * parts beside them, and the last two calls go to the asset system instead. Nothing is kept here;
 * the result lives in the registry passed in and in the engine's asset types.
 */
#include "game/ui/UiComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/ui/chests/BoxBar.h"
#include "game/ui/chests/ChestUI.h"
#include "game/ui/crosspromo/CrossPromoViewModel.h"
#include "game/ui/dailyreward/DailyRewardViewModel.h"
#include "game/ui/defeat/DefeatViewModel.h"
#include "game/ui/framework/BannerInsets.h"
#include "game/ui/league/LeaderBoardViewModel.h"
#include "game/ui/league/RankItemElement.h"
#include "game/ui/lootbox/LootBoxViewModel.h"
#include "game/ui/map/MapView.h"
#include "game/ui/missions/MissionViewModel.h"
#include "game/ui/rateus/RateUsViewModel.h"
#include "game/ui/rocketluck/RocketLuckViewModel.h"
#include "game/ui/settings/MapSettingsViewModel.h"
#include "game/ui/settings/SettingsViewModel.h"
#include "game/ui/shop/ShopViewModel.h"
#include "game/ui/shop/StoreScene.h"
#include "game/ui/startmenu/StartMenuViewModel.h"
#include "game/ui/topbar/TopBarViewModel.h"
#include "game/ui/victory/VictoryViewModel.h"
#include "game/ui/widgets/CustomButtonElement.h"
#include "game/ui/widgets/ElementView.h"
#include "game/ui/widgets/ItemElement.h"
#include "game/ui/widgets/PageIndicatorElement.h"

namespace game {

// Template arguments must be declared, so a class added to a list also needs its header above.
void RegisterUiComponents(engine::ComponentRegistry& registry) {
    using namespace ViewModels;
    using namespace Views;

    registry.Add<UIModule, BannerInsets>();
    registry.Add<TextView, SliderView, CustomButtonElement, OnOffIndicator, ModernToggleElement>();
    registry.Add<PageIndicatorElement, ItemElement>();
    registry.Add<MapView, LevelPinView>();
    registry.Add<LeaderBoardView, LeaderBoardViewModel, RankItemElement, SimulatedBoard, LeaderBoardItemElement>();
    registry.Add<MissionView, MissionViewModel, MissionRow>();
    registry.Add<RocketLuckView, RocketLuckViewModel>();
    registry.Add<DailyRewardView, DailyRewardViewModel, Models::DailyRewardItemModel>();
    // Both classes also announce themselves through Latest in Awake, which gives access to the
    // newest instance.
    registry.Add<BoxBar, ChestUI>();
    registry.Add<TopBarView, TopBarViewModel>();
    registry.Add<StartMenuView, StartMenuViewModel>();
    registry.Add<VictoryView, VictoryViewModel, GamblingController>();
    registry.Add<DefeatView, DefeatViewModel>();
    registry.Add<SettingsView, SettingsViewModel, MapSettingsView, MapSettingsViewModel>();
    registry.Add<RateUsView, RateUsViewModel, LootBoxView, LootBoxViewModel>();
    // CrossPromoModel gets this view model from UIModule and reaches the view through it.
    registry.Add<CrossPromoView, CrossPromoViewModel>();
    registry.Add<ShopView, ShopViewModel, ShopCategoryButton, ShopItemElement, StoreScene, RotateLeftRight>();

    engine::Assets::RegisterType<Vessmer::Animations::ScaleAnimation>();
    // CrossPromoModel holds promo items through Asset handles, so they are registered as an asset
    // type and not as a component.
    engine::Assets::RegisterType<Models::CrossPromoItem>();
}

}  // namespace game
