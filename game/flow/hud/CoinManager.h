#pragma once

#include "engine/core/Ease.h"
#include "game/flow/utilities/SingletonBehaviour.h"

#include <deque>

namespace engine {
class Sprite;
}

namespace game {

/// Flies bursts of coin pictures to the counter, in real time. It pays nothing. Positions are screen pixels, and
/// `amount` counts pictures, of which at most `maxCoins` fly at once.
class CoinManager : public Utilities::SingletonBehaviour<CoinManager> {
public:
    enum class MoneyImage { coin, none };

    Template animatedCoinTemplate;
    Asset<engine::Sprite> coinImage;
    /// Where coins fly during a level.
    Ref<SceneObject> targetCoin;
    /// Where the reward screens' coins fly, and where they start.
    Ref<SceneObject> targetCoinHouse;
    Ref<SceneObject> CollectCoinHouse;
    int maxCoins = 0;
    float minAnimDuration = 0.5f;
    float maxAnimDuration = 1;
    engine::Ease easeType = engine::Ease::InBack;
    /// How far to either side a coin may start, in the canvas's units.
    float spread = 0;

    static void Describe(engine::Fields<CoinManager>& fields);

    // A reward's bursts, which slide the counter open.
    void AddCoinsHouse(int amount, MoneyImage image = MoneyImage::coin);
    void AddCoinsHouseMission(const SceneObject& from, int amount, MoneyImage image = MoneyImage::coin);
    void Animate(Vec3 start, Vec3 target, int amount, MoneyImage image = MoneyImage::coin);
    /// A burst during a level, which slides it shut.
    void Animate(Vec3 start, int amount, MoneyImage image = MoneyImage::coin);

protected:
    void Start() override;

private:
    void Burst(Vec3 start, Vec3 target, int amount, MoneyImage image, bool showMoney);
    void Fly(SceneObject& coin, Vec3 start);
    void TakeBack(Ref<SceneObject> coin);

    std::deque<Ref<SceneObject>> m_freeCoins;
    Vec3 m_targetPosition;
};

}  // namespace game
