#include "tools/drive/bot/Hands.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/combat/avatar/FPSController.h"
#include "game/combat/avatar/PlayerController.h"
#include "game/combat/weapons/GunHandle.h"
#include "game/enemies/cameras/CameraManager.h"
#include "game/enemies/waves/EnemyManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/levels/LevelManager.h"
#include "tools/drive/Driver.h"
#include "tools/drive/UiSurvey.h"
#include "tools/drive/bot/Targets.h"

namespace drive {
namespace {

using engine::Input;
using game::PlayerController;
using GameState = game::CameraManager::GameState;

constexpr float kPatience = 4;
constexpr int kMostAimFrames = 240;
/// In degrees.
constexpr float kOnTarget = 0.12f;
constexpr int kSteadyFrames = 3;
constexpr float kSecondsToSettle = 0.6f;
/// The share of the error that one frame's drag takes out; the aim follows the finger with some lag.
constexpr float kGain = 0.3f;
constexpr float kRocketSpeed = 60;
/// How near a side of the screen the finger goes: just into the zone that pans the view.
constexpr float kEdge = 74;
constexpr float kOutOfDeadZone = 5;
/// Panning goes this many degrees too far, so that the finger comes back well clear of the edge.
constexpr float kPanPast = 5;
/// For a target this many degrees off, the finger starts this share of the screen from the middle.
constexpr float kWideAngle = 15;
constexpr float kStartReach = 0.22f;

GameState View() {
    return game::CameraManager::Instance()->currentGameState;
}

/// Yaw and pitch from the middle of the view to a point.
Vec2 AnglesTo(Vec3 point) {
    const Vec3 local = engine::Camera::Main()->Object().InverseTransformPoint(point);
    return Vec2(std::atan2(local.x, local.z), std::atan2(local.y, std::hypot(local.x, local.z))) * engine::kRadToDeg;
}

/// Where a rocket fired now meets something that keeps its velocity.
Vec3 Led(Vec3 point, Vec3 velocity) {
    if (game::SelectedWeapon() != game::WeaponType::Rocket) return point;
    return point + velocity * glm::distance(point, PlayerController::Instance()->Object().Position()) / kRocketSpeed;
}

}  // namespace

bool Hands::IsLevelUndecided() {
    return engine::FindOfType<Managers::LevelManager>() && Managers::LevelManager::Instance()->IsLevelUndecided();
}

bool Hands::CanFight() {
    if (!IsLevelUndecided() || Managers::GameManager::Instance()->Paused.Value()) return false;
    const PlayerController& avatar = *PlayerController::Instance();
    return avatar.isGunControl && !avatar.isWeaponChanging && !avatar.skipShooting &&
           avatar.playerState == game::PlayerState::Idle && !game::EnemyManager::Instance()->enemyList.empty() &&
           (View() == GameState::PlayerCover || View() == GameState::PlayerFPS);
}

bool Hands::Tap(std::string_view button) {
    const std::vector<ReachableButton> buttons = ReachableButtons();
    const auto found = std::ranges::find(buttons, button, &ReachableButton::name);
    if (found == buttons.end()) return false;
    m_driver.PointerDown(found->area.Center());
    m_driver.PointerUp();
    return true;
}

bool Hands::Select(game::WeaponType weapon) {
    if (game::SelectedWeapon() == weapon) return true;
    for (const float deadline = Time::Real() + kPatience; !CanFight() || !Tap("TopBar/changeWeaponButton");) {
        if (Time::Real() > deadline) return false;
        m_driver.RunFrame();
    }
    return m_driver.RunUntil([weapon] { return game::SelectedWeapon() == weapon && CanFight(); }, kPatience);
}

bool Hands::OpenAim(Vec3 towards) {
    // On the far side from the target, for the longest drag.
    const Vec2 start = 0.5f - glm::clamp(AnglesTo(towards) / kWideAngle, -1.0f, 1.0f) * kStartReach;
    if (!Input::IsHeld(engine::Key::Pointer)) m_driver.PointerDown(engine::Screen::Size() * start);
    const auto isOpen = [] {
        return View() == GameState::PlayerFPS && PlayerController::Instance()->HasShotFlag(game::ShotState::FpsisReady);
    };
    if (!m_driver.RunUntil(isOpen, kPatience)) return false;
    m_driver.PointerMove(Input::PointerPosition() + Vec2(0, kOutOfDeadZone));
    return true;
}

bool Hands::AimAt(Ref<SceneObject> target) {
    if (!CanFight() || !target || !OpenAim(target->Position()) || !target) return false;
    Vec3 lastPosition = target->Position();
    for (int frame = 0, steady = 0; frame < kMostAimFrames && target && CanFight(); ++frame) {
        const Vec3 moved = target->Position() - std::exchange(lastPosition, target->Position());
        const Vec3 point = Led(AimPointOf(*target), moved / std::max(Time::Delta(), engine::kEpsilon));
        const Vec2 error = AnglesTo(point);
        steady = glm::length(error) < kOnTarget ? steady + 1 : 0;
        if (steady >= kSteadyFrames && PlayerController::Instance()->scopeOpenTime > kSecondsToSettle) return true;
        DragBy(error * kGain + (error - AnglesTo(point - moved)));
    }
    return false;
}

void Hands::DragBy(Vec2 degrees) {
    const game::FPSController& aim = *game::FPSController::Instance();
    const Vec2 screen = engine::Screen::Size();
    const Vec2 degreesPerPixel = aim.DegreesPerAxis() * Input::kAxisAcrossScreen / screen.x;
    const float x = Input::PointerPosition().x;
    if (x <= kEdge || x >= screen.x - kEdge) degrees.x += std::copysign(kPanPast * kGain, x - screen.x / 2);
    const Vec2 wanted = Input::PointerPosition() + degrees / degreesPerPixel;
    m_driver.PointerMove(glm::clamp(wanted, Vec2(kEdge, 0), screen - Vec2(kEdge, 0)));
}

bool Hands::Fire() {
    const int rounds = game::GunHandle::Instance()->GetTotalClip();
    m_driver.PointerUp();
    return game::GunHandle::Instance()->GetTotalClip() < rounds;
}

}  // namespace drive
