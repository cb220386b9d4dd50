/*
 * Flies coins from a pool: `Start` fills the queue of free coins, a burst takes them from its
 * front, and `TakeBack` hides a coin and puts it at the back. The public calls differ in start,
 * target and the counter's state, and meet in `Burst`, which passes the target on to `Fly` through
 * `m_targetPosition`.
 */
#include "game/flow/hud/CoinManager.h"

#include "engine/ui/Ui.h"
#include "game/flow/feedback/VibrationManager.h"
#include "game/ui/topbar/TopBarViewModel.h"

namespace game {

void CoinManager::Describe(engine::Fields<CoinManager>& fields) {
    fields.Add("animatedCoinTemplate", &CoinManager::animatedCoinTemplate);
    fields.Add("coinImage", &CoinManager::coinImage);
    fields.Add("targetCoin", &CoinManager::targetCoin);
    fields.Add("targetCoinHouse", &CoinManager::targetCoinHouse);
    fields.Add("CollectCoinHouse", &CoinManager::CollectCoinHouse);
    fields.Add("maxCoins", &CoinManager::maxCoins);
    fields.Add("minAnimDuration", &CoinManager::minAnimDuration);
    fields.Add("maxAnimDuration", &CoinManager::maxAnimDuration);
    fields.Add("easeType", &CoinManager::easeType);
    fields.Add("spread", &CoinManager::spread);
}

void CoinManager::Start() {
    m_targetPosition = targetCoin->Position();
    // New copies go through `TakeBack` so that they begin hidden and queued.
    for (int made = 0; made < maxCoins; ++made) TakeBack(engine::Instantiate(animatedCoinTemplate, Object()));
}

void CoinManager::AddCoinsHouse(int amount, MoneyImage image) {
    AddCoinsHouseMission(*CollectCoinHouse, amount, image);
}

void CoinManager::AddCoinsHouseMission(const SceneObject& from, int amount, MoneyImage image) {
    Animate(from.Position(), targetCoinHouse->Position(), amount, image);
}

void CoinManager::Animate(Vec3 start, Vec3 target, int amount, MoneyImage image) {
    Burst(start, target, amount, image, true);
}

void CoinManager::Animate(Vec3 start, int amount, MoneyImage image) {
    Burst(start, targetCoin->Position(), amount, image, false);
}

void CoinManager::Burst(Vec3 start, Vec3 target, int amount, MoneyImage image, bool showMoney) {
    // Coins that the pool can't supply are dropped, not delayed: with 10 free, an amount of 25
    // launches 10. An amount of zero or less leaves even the counter alone.
    for (; amount > 0 && !m_freeCoins.empty(); --amount) {
        SceneObject& coin = *m_freeCoins.front();
        m_freeCoins.pop_front();
        if (image == MoneyImage::coin) {
            coin.GetComponent<engine::Image>()->SetSprite(coinImage);
            m_targetPosition = target;
        }
        ViewModels::TopBar().Model().ShowMoney.SetValue(showMoney);
        Fly(coin, start);
    }
}

void CoinManager::Fly(SceneObject& coin, Vec3 start) {
    coin.SetActive(true);
    // With a spread of 50 and a world scale of 2, a coin starts up to 100 pixels to either side.
    coin.SetPosition(start + engine::kRight * Random::Range(-spread, spread) * Object().WorldScale().x);
    // The flight may outlast this manager, so the callback that touches its queue is tied to its
    // life.
    const auto takeBack = engine::WhileAlive(*this, [this, flying = Ref(coin)] { TakeBack(flying); });
    engine::Tweens::Move(coin, m_targetPosition, Random::Range(minAnimDuration, maxAnimDuration))
        .SetEase(easeType)
        .Unscaled()
        .OnKill(takeBack)
        .OnComplete([takeBack] {
            takeBack();
            VibrationManager::VibrateHigh(VibrationPreset::Success);
        });
}

void CoinManager::TakeBack(Ref<SceneObject> coin) {
    coin->SetActive(false);
    m_freeCoins.push_back(coin);
}

}  // namespace game
