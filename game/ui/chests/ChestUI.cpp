/*
 * Spends keys on chests and adds up their coins. A chest's label both shows and supplies its
 * amount: Start writes it and GetCoin reads it back. openChest uses up the keys in list order, and
 * the last one leads to Finish, which locks the chests, saves the sum and starts the visible count
 * through winCoin.
 */
#include "game/ui/chests/ChestUI.h"

#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "game/flow/progress/Saved.h"

namespace Views {
namespace {

constexpr Models::Saved<int> kSavedTotal{"totalCoinKey"};
/// Chests hold whole lots, and one is counted in a frame.
constexpr int kCoinsPerLot = 5;
constexpr int kFewestLots = 5;
constexpr int kMostLots = 20;
constexpr float kCelebrationSeconds = 2;

}  // namespace

void ChestUI::Describe(engine::Fields<ChestUI>& fields) {
    fields.Add("keyList", &ChestUI::keyList);
    fields.Add("chestButList", &ChestUI::chestButList);
    fields.Add("coinQuantities", &ChestUI::coinQuantities);
    fields.Add("winCoinTx", &ChestUI::winCoinTx);
    fields.Add("totCoinTx", &ChestUI::totCoinTx);
    fields.Add("starImg", &ChestUI::starImg);
    fields.Add("contBtn", &ChestUI::contBtn);
    fields.Operation("GetCoin", &ChestUI::GetCoin);
    fields.Operation("openChest", &ChestUI::openChest);
    fields.Operation("winCoin", &ChestUI::winCoin);
    fields.Operation("ChestReset", &ChestUI::ChestReset);
}

void ChestUI::Start() {
    m_total = kSavedTotal();
    totCoinTx->SetText(std::to_string(m_total));
    for (const Ref<engine::Text> label : coinQuantities) {
        // Range leaves out its upper end, hence the + 1: 5 to 20 lots make 25 to 100 coins.
        label->SetText(std::to_string(kCoinsPerLot * Random::Range(kFewestLots, kMostLots + 1)));
    }
}

void ChestUI::GetCoin(Ref<engine::Text> gain) {
    if (!HasKey()) return;
    // Added before the key is spent, because the last key makes openChest save the sum.
    m_gainedCoin += engine::ParseNumber<int>(gain->GetText()).value_or(0);
    openChest();
}

void ChestUI::openChest() {
    if (!HasKey() || !keyList[m_usedKeys]->IsActive()) return;
    keyList[m_usedKeys++]->SetActive(false);
    if (!HasKey()) Finish();
}

void ChestUI::Finish() {
    for (const Ref<engine::Button> chest : chestButList) chest->SetInteractable(false);
    starImg->SetActive(true);
    kSavedTotal.Add(m_gainedCoin);
    winCoin(m_gainedCoin);
    Invoke(kCelebrationSeconds, [this] {
        starImg->SetActive(false);
        contBtn->SetActive(true);
    });
}

void ChestUI::winCoin(int value) {
    m_total += value;
    // m_total already holds the final sum, so stopping an older count loses nothing but its
    // animation.
    m_count.Stop();
    m_count = StartRoutine(CountUp(value));
}

engine::Routine ChestUI::CountUp(int value) {
    // Winning 20 on top of 200 shows 15 and 205, 10 and 210, 5 and 215, then 0 and 220.
    for (int left = value; left > 0;) {
        co_await engine::NextFrame();
        left = std::max(left - kCoinsPerLot, 0);
        winCoinTx->SetText(std::to_string(left));
        totCoinTx->SetText(std::to_string(m_total - left));
    }
}

void ChestUI::ChestReset() {
    engine::Scenes::LoadInBackground("UIFullScene");
}

}  // namespace Views
