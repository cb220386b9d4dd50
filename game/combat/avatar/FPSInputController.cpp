/*
 * Feeds the pointer's movement to the aim in each update, and fires the gun when a touch ends. The
 * zoom is a tween on the selected gun's field of view, which a shot cuts short.
 */
#include "game/combat/avatar/FPSInputController.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/scene/Application.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/pointer/Pointer.h"
#include "game/combat/avatar/FPSController.h"
#include "game/combat/weapons/GunBehaviour.h"
#include "game/combat/weapons/GunHandle.h"
#include "game/flow/feedback/AudioManager.h"

namespace game {
namespace {

constexpr int kFrameRate = 48;

}  // namespace

void FPSInputController::Describe(engine::Fields<FPSInputController>& fields) {
    fields.Add("audiosource", &FPSInputController::audiosource);
}

void FPSInputController::Start() {
    engine::Application::SetTargetFrameRate(kFrameRate);
    AudioManager::Instance()->Register(audiosource);
}

void FPSInputController::Update() {
    FPSController::Instance()->Aim(engine::Input::PointerAxes());
    const bool held = engine::Input::IsHeld(engine::Key::Pointer);
    // True in the one frame in which a held touch is let go, as the exchange returns the previous
    // frame's state.
    const bool released = std::exchange(m_touchHold, held) && !held;
    if (!released || engine::Pointer::Selected()) return;
    m_zoomTween.Kill();
    GunHandle::Instance()->Shoot();
}

void FPSInputController::DoLevelUpAnimation(float duration, float start, float end) {
    if (m_zoomTween.IsPlaying()) return;
    const Ref<GunBehaviour> gun = GunHandle::Instance()->SelectedGun();
    // Holds the gun it began with, so a change of weapon during the zoom does not redirect it.
    const auto zoom = [gun](float degrees) { gun->sceneFieldOfView = degrees; };
    // Starts from the gun's present value; `start` just tells the direction for the sound, so 40
    // to 20 plays it and 20 to 40 does not.
    m_zoomTween =
        engine::Tweens::Between(this, gun->sceneFieldOfView, end, duration, zoom).SetEase(engine::Ease::OutQuint);
    if (!audiosource) return;
    m_zoomTween.OnComplete([this] { audiosource->Stop(); }).OnStart([this, zoomsIn = start > end] {
        if (zoomsIn && !audiosource->IsPlaying()) audiosource->Play();
    });
}

}  // namespace game
