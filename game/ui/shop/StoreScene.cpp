/*
 * Runs the 3D scene behind the shop. Instance finds the store even while it is hidden, and
 * ChestOpenClosed matches the chest's animation and the coin piles to a pack's size.
 * RotateLeftRight tracks which turn buttons are held and, after a wait, tweens its object back to
 * the rest angles. The wait and the tween both run on real time, so a paused game does not hold
 * them up.
 */
#include "game/ui/shop/StoreScene.h"

#include "engine/animation/Animator.h"
#include "engine/render/drawables/Renderer.h"
#include "game/flow/utilities/Latest.h"

namespace Views {
namespace {

constexpr float kReturnDelay = 2;
constexpr float kReturnSeconds = 1;
constexpr engine::Vec3 kRestAngles{0, -27, 0};

/// How many piles a pack shows; a size not on the list shows them all.
int PilesFor(int coins) {
    switch (coins) {
        case 10000: return 1;
        case 25000: return 2;
        case 50000: return 3;
        case 100000: return 4;
        default: return 5;
    }
}

}  // namespace

void StoreScene::Describe(engine::Fields<StoreScene>& fields) {
    fields.Add("coinPiles", &StoreScene::coinPiles);
    fields.Add("chest", &StoreScene::chest);
    fields.Add("coinAmount", &StoreScene::coinAmount);
    fields.Add("playerVirtualCam", &StoreScene::playerVirtualCam);
    fields.Add("arrowHolderVirtualCam", &StoreScene::arrowHolderVirtualCam);
    fields.Add("bowVirtualCam", &StoreScene::bowVirtualCam);
    fields.Add("chestVirtualCam", &StoreScene::chestVirtualCam);
    fields.Add("defarrow", &StoreScene::defarrow);
    fields.Add("piercingarrow", &StoreScene::piercingarrow);
    fields.Add("firearrow", &StoreScene::firearrow);
    fields.Add("explosivearrow", &StoreScene::explosivearrow);
    fields.Add("stealtharrow", &StoreScene::stealtharrow);
    fields.Add("characterAnimator", &StoreScene::characterAnimator);
    fields.Add("weaponSkin", &StoreScene::weaponSkin);
    fields.Add("rocketSkin", &StoreScene::rocketSkin);
    fields.Add("armorSkin", &StoreScene::armorSkin);
}

Ref<StoreScene> StoreScene::Instance() {
    // The store waits hidden until the shop first shows it, so it may not have announced itself yet.
    if (const Ref<StoreScene> latest = game::Latest<StoreScene>::Get()) return latest;
    return engine::FindOfType<StoreScene>(engine::Include::Inactive);
}

void StoreScene::Awake() {
    game::Latest<StoreScene>::Set(this);
}

void StoreScene::ChestOpenClosed(int value) {
    // The loop further down only switches piles on. Without this, going from 100000 coins to 10000
    // would leave four piles showing instead of one.
    for (const Ref<SceneObject> pile : coinPiles) pile->SetActive(false);
    coinAmount->Object().SetActive(false);
    const int piles = PilesFor(value);
    // Read before Play changes the state. Up to 50000 coins the chest ends up shut: an open one
    // plays its closing, any other goes straight to closed. Larger and unlisted amounts open it.
    const bool opened = chest->CurrentState().IsTag("Opened");
    if (piles <= 3) {
        chest->Play(opened ? "MoneyBoxGoldClosing" : "MoneyBoxGoldClosed");
    } else {
        chest->Play("MoneyBoxGoldOpening");
    }
    // PilesFor returns 1 to 5, which keeps the index inside coinPiles. Piles fill from the front,
    // so 25000 coins show piles 0 and 1.
    for (int pile = 0; pile < piles; ++pile) coinPiles[pile]->SetActive(true);
    coinAmount->Object().SetActive(true);
}

void RotateLeftRight::Describe(engine::Fields<RotateLeftRight>& fields) {
    fields.Add("Object", &RotateLeftRight::Object);
    fields.Operation("OnPressRotateLeft", &RotateLeftRight::OnPressRotateLeft);
    fields.Operation("OnPressRotateRight", &RotateLeftRight::OnPressRotateRight);
    fields.Operation("OnReleaseRotateLeft", &RotateLeftRight::OnReleaseRotateLeft);
    fields.Operation("OnReleaseRotateRight", &RotateLeftRight::OnReleaseRotateRight);
}

// Stops a return that is already turning. A RotateToDefault still in its wait is not cancelled; it
// checks the flags when it wakes.
void RotateLeftRight::StopReturn() {
    if (sq.IsActive()) sq.Kill();
}

void RotateLeftRight::OnPressRotateLeft() {
    StopReturn();
    _RotateLeft = true;
}

void RotateLeftRight::OnPressRotateRight() {
    StopReturn();
    _RotateRight = true;
}

engine::Routine RotateLeftRight::RotateToDefault() {
    co_await engine::RealSeconds(kReturnDelay);
    // Checked after the wait, since a button may have been pressed meanwhile or another call may
    // have started the return.
    if (_RotateLeft || _RotateRight || sq.IsActive()) co_return;
    sq = engine::Tweens::LocalRotate(*Object, kRestAngles, kReturnSeconds).SetEase(engine::Ease::Linear).Unscaled();
}

}  // namespace Views
