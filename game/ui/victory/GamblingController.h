#pragma once

#include "engine/Engine.h"
#include "engine/tween/Tween.h"

#include <array>

namespace engine {
class Slider;
}

namespace Views {

/// The victory screen's bar of five multipliers, under a cursor that sweeps to and fro in real time until it is
/// stopped.
class GamblingController : public engine::Component {
public:
    enum class Spin { none, x25L, x25R, x2L, x2R, x3 };

    /// The parents of the dimmed labels and of those shown in full.
    Ref<SceneObject> fakeObject;
    Ref<SceneObject> rootObject;
    /// The zones' labels, each with an image.
    Ref<SceneObject> x2L_img, x25L_img, x3_img, x25R_img, x2R_img;
    /// Runs from 0 to 100.
    Ref<engine::Slider> mainCursor;
    /// Where each zone ends and the next begins, from the left.
    int x2_LbetweenValue = 20, x25_LbetweenValue = 40, x3_betweenValue = 60, x25_RbetweenValue = 80;
    /// The seconds from one end to the other.
    float speedSpin = 2;

    /// The zone of the last stop, and its multiplier.
    Spin selectRewardCount = Spin::none;
    float rewardCount = kLeastMultiplier;

    static void Describe(engine::Fields<GamblingController>& fields);

    void BeginSweep();
    /// Stops the cursor and picks the zone under it.
    void SpinComplete();
    void ResetMachine();

protected:
    void OnDisable() override { ResetMachine(); }

private:
    static constexpr float kLeastMultiplier = 2;

    struct Zone {
        Spin spin;
        Ref<SceneObject> label;
        float multiplier;
        Color color;
        /// Where its label rests.
        Vec2 place;
        float end;
    };

    std::array<Zone, 5> Zones() const;
    void RewardUIColorControl(bool lit);

    engine::Tween m_sweep;
};

}  // namespace Views
