/*
 * Chooses the promoted items for a map card, a small win card and a large win card, and handles
 * clicks on them. Initialize picks an item for each card, puts its picture there and shows or
 * hides the card by the last completed level. The choices stay in the current members, where the
 * click actions find them. Click records the click in PlayerData, where Pick reads it back, opens
 * the link and has the screen initialize its promos again.
 */
#include "game/ui/crosspromo/CrossPromoModel.h"

#include "game/flow/GameManager.h"
#include "game/flow/progress/PlayerData.h"
#include "game/ui/crosspromo/CrossPromoViewModel.h"
#include "platform/device/UrlOpener.h"

namespace Models {
namespace {

constexpr int kFirstCardLevel = 2;
constexpr int kLargePanelLevel = 10;
constexpr int kLargePanelPeriod = 20;

ViewModels::CrossPromoViewModel& Screen() {
    return *UIModule::Get<ViewModels::CrossPromoViewModel>();
}

/// Shows the card's picture of the item, if there is one.
Asset<CrossPromoItem> Dress(const Asset<CrossPromoItem>& item, const Ref<engine::Image>& image) {
    if (item && image) image->SetSprite(item->promoImage);
    return item;
}

}  // namespace

void CrossPromoItem::Describe(engine::Fields<CrossPromoItem>& fields) {
    fields.Add("promoAndroidUrl", &CrossPromoItem::promoAndroidUrl);
    fields.Add("promoIosUrl", &CrossPromoItem::promoIosUrl);
    fields.Add("impressionAndroidUrl", &CrossPromoItem::impressionAndroidUrl);
    fields.Add("impressionIosUrl", &CrossPromoItem::impressionIosUrl);
    fields.Add("promoImage", &CrossPromoItem::promoImage);
    fields.Add("oddRatio", &CrossPromoItem::oddRatio);
    fields.Add("promoName", &CrossPromoItem::promoName);
    fields.Add("deepLinkAppId", &CrossPromoItem::deepLinkAppId);
    fields.Add("appID", &CrossPromoItem::appID);
}

// Gives each item a range of whole numbers, each starting right after the one before. Ratios 10
// and 10 give 0 to 10 and 11 to 32, and the result 33 is the exclusive end for the draw.
int CrossPromoModel::WeighClicked(const PromoList& clicked) {
    int start = 0;
    for (const Asset<CrossPromoItem>& item : clicked) {
        item->promoOddMin = start;
        item->promoOddMax = item->oddRatio + 2 * start;
        start = item->promoOddMax + 1;
    }
    return start;
}

// Draws evenly over all entries first. Only when that lands on an empty entry does it draw again,
// by weight, among the items clicked before; with none of those it returns null.
Asset<CrossPromoItem> CrossPromoModel::Pick(const PromoList& items) {
    if (items.empty()) return nullptr;
    const Asset<CrossPromoItem>& candidate = items[Random::Range(0, static_cast<int>(items.size()))];
    if (candidate) return candidate;

    PromoList clicked;
    for (const Asset<CrossPromoItem>& item : items) {
        // A list may hold empty entries; they have no click to read.
        if (!item) continue;
        item->clickValue = PlayerData::GetCrossPromoData(item->promoName);
        if (item->clickValue == 1) clicked.push_back(item);
    }
    const int end = WeighClicked(clicked);
    if (end == 0) return nullptr;
    const int odd = Random::Range(0, end);
    Asset<CrossPromoItem> picked;
    for (const Asset<CrossPromoItem>& item : clicked) {
        // The ranges do not overlap, so at most one item matches.
        if (item->promoOddMin <= odd && odd <= item->promoOddMax) picked = item;
    }
    return picked;
}

void CrossPromoModel::Initialize() {
    ViewModels::CrossPromoViewModel& screen = Screen();
    Views::CrossPromoView& view = screen.View();
    const int level = Managers::GameManager::LastCompletedLevel();

    currentSmallMapPromo = Dress(Pick(screen.promoSmallMapItems), view.promoSmallMapImage);
    if (view.contentSmallMap) view.contentSmallMap->SetActive(level >= kFirstCardLevel && currentSmallMapPromo);

    currentSmallWinPromo = Dress(Pick(screen.promoSmallWinItems), view.promoSmallWinImage);
    if (view.contentSmallWin) {
        const bool odd = level % 2 == 1;
        view.contentSmallWin->SetActive(level >= kFirstCardLevel && odd && currentSmallWinPromo);
        // Below level 2 the image and button keep the state they had; from then on they show after
        // odd levels, so after 3 but not 4.
        if (level >= kFirstCardLevel) {
            view.promoSmallWinImage->Object().SetActive(odd);
            view.promoSmallWinButton->Object().SetActive(odd);
        }
    }

    currentLargeWinPromo = Dress(Pick(screen.promoLargeWinItems), view.promoLargeWinImage);
    // Levels 10, 20, 40 and 60 qualify, 30 does not.
    const bool largeLevel = level == kLargePanelLevel || level % kLargePanelPeriod == 0;
    if (view.contentLargeWin) view.contentLargeWin->SetActive(largeLevel && currentLargeWinPromo);
}

void CrossPromoModel::Click(const Asset<CrossPromoItem>& item, Ref<SceneObject> card) {
    if (!item) return;
    // The item refers to one of the current members, which Initialize replaces, so all reads from
    // it come before the screen is set up again.
    PlayerData::SetCrossPromoData(item->promoName, 1);
    platform::UrlOpener::Open(item->promoAndroidUrl);
    Screen().InitializeCrossPromo();
    // Hidden last, since setting up the promos can switch the card on again.
    if (card) card->SetActive(false);
}

void CrossPromoModel::SmallMapPromoClickAction() {
    Click(currentSmallMapPromo, Screen().View().contentSmallMap);
}

void CrossPromoModel::SmallWinPromoClickAction() {
    Click(currentSmallWinPromo, Screen().View().contentSmallWin);
}

void CrossPromoModel::LargeWinPromoClickAction() {
    Click(currentLargeWinPromo, Screen().View().contentLargeWin);
}

}  // namespace Models
