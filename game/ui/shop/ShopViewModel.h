#pragma once

#include "game/ui/framework/UIModule.h"
#include "game/ui/shop/ShopModel.h"
#include "game/ui/shop/ShopView.h"
#include "game/ui/widgets/PageIndicatorElement.h"

namespace ViewModels {

/// The shop of skins and coin packs: its tabs, a carousel of the tab's entries and the focused entry's price and stats.
class ShopViewModel : public Vessmer::Core::ViewModel<Views::ShopView, Models::ShopModel> {
public:
    using Entries = game::ShopManager::Entries;

    Template shopEntryElementTemplate;
    Template pageIndicatorElementTemplate;
    Color positiveFeedbackColor{1, 1, 1, 1};
    Color negativeFeedbackColor{0.9f, 0.28f, 0.3f, 1};
    Asset<engine::Sprite> inGameMoneyTexture;
    /// The gameplay cameras, hidden while the store shows.
    Ref<SceneObject> playerCameras;

    static void Describe(engine::Fields<ViewModels::ShopViewModel>& fields);

    int CurrentPage() const { return View().scrollSnap->CurrentPage(); }

    void OnCategorySelected(game::ShopItemCategory category);
    /// Gives each entry of the page a cell and a dot, reusing those there are.
    void UpdateItemList(bool init, const Entries& itemEntries);
    void UpdateSelectedItem(bool init, const std::string& itemId);
    void OnSelectionChangeEnd(int selectedPageIndex);
    void ItemStatsData(Models::ShopItemModel& shopEntry);
    void ActivateSelectedArrow(const std::string& itemid);
    void ChangeArrowActivities(bool def, bool fire, bool exp, bool pier, bool stealth);
    void ClosedFeaturesPanel();

protected:
    void Bind() override;
    void Unbind() override;

private:
    /// The store scene stands apart from the screens; the view takes its parts from it when it first opens.
    void FindStore();
    void OnPageRefresh(bool init, const Models::ShopModel::ShopPageState& state);
    void HighlightTab(game::ShopItemCategory page);
    void ShowEntry(Views::ShopItemElement& cell, const Asset<Models::ShopItemModel>& entry);
    void AddCell();
    void RemoveLastCell();
    void ShowPrice(const Models::ShopItemModel& entry);
    void ShowCoinPack(const Models::CoinItem& pack);
    /// A tap on a button that cannot act: a buzz, and the button and the price or lock above it shake.
    void RefuseTap(SceneObject& button);
    void ShowLauncherStats(const Models::WeaponItem& item);
    void TryOnStoreCharacter(const Models::ShopItemModel& entry);
    void DressStoreCharacter();
    void TryOnFocusedEntry();
    void ShowPanels(bool stability, bool damage, bool ammo, bool name, bool armorName);
    /// Beside the video button when it shows, in the middle when it stands alone.
    void PlaceBuyButton();

    std::vector<Ref<Views::ShopItemElement>> elements;
    std::vector<Ref<Views::PageIndicatorElement>> indicators;
    bool recoverScrollerOutOfRange = false;
    bool internalPageChange = false;
    std::optional<float> m_pairedBuyButtonX;
    bool m_targetPanelWasShown = false;
};

}  // namespace ViewModels
