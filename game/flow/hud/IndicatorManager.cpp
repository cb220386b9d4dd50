/*
 * Keeps an arrow for each entry of the enemy list during a fight and places them anew each frame.
 * `LateUpdate` checks the conditions, deals arrows when the list has changed, and has `Place` set
 * each one; when a condition fails, the arrows go back to their pool.
 */
#include "game/flow/hud/IndicatorManager.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "game/enemies/cameras/CameraManager.h"
#include "game/enemies/waves/EnemyManager.h"
#include "game/flow/hud/HudClearance.h"
#include "game/flow/utilities/EngineExtensions.h"
#include "game/flow/utilities/ObjectPool.h"

namespace game {
namespace {

constexpr float kPointingDown = -90;

bool IsFighting() {
    const CameraManager& director = *CameraManager::Instance();
    return director.IsShown(CameraManager::GameState::PlayerFPS) ||
           director.IsShown(CameraManager::GameState::PlayerCover);
}

}  // namespace

void IndicatorManager::Describe(engine::Fields<IndicatorManager>& fields) {
    fields.Add("mainCamera", &IndicatorManager::mainCamera);
    fields.Add("ArrowTemplate", &IndicatorManager::ArrowTemplate);
    fields.Add("Root", &IndicatorManager::Root);
    fields.Add("overheadOffset", &IndicatorManager::overheadOffset);
    fields.Add("keepClearOf", &IndicatorManager::keepClearOf);
}

void IndicatorManager::LateUpdate() {
    const std::vector<Ref<SceneObject>>& enemies = EnemyManager::Instance()->enemyList;
    if (!mainCamera) mainCamera = engine::Camera::Main();
    if (enemies.empty() || added || !mainCamera || !IsFighting()) return RecycleArrows();

    // What goes wrong here is tried again the next frame.
    try {
        // The flag is needed for a change that leaves the count the same. It is read first so that
        // it is cleared even when the sizes differ too; otherwise the next frame would deal again.
        if (std::exchange(listReset, false) || enemies.size() != m_markers.size()) DealArrows(enemies);
        const HudClearance clearance(keepClearOf);
        for (const Marker& marker : m_markers) Place(marker, *mainCamera, clearance);
    } catch (const std::exception& error) {
        engine::Log::Warning(Format("INDICATOR WARNING : {0}", error.what()));
    }
}

void IndicatorManager::DealArrows(const std::vector<Ref<SceneObject>>& enemies) {
    RecycleArrows();
    for (const Ref<SceneObject> enemy : enemies) {
        m_markers.push_back({enemy, ObjectPoolExtensions::Spawn(ArrowTemplate, Root)});
    }
}

void IndicatorManager::RecycleArrows() {
    // The list is emptied before the first arrow goes back, so an exception midway can't lead to
    // one being recycled twice.
    for (const Marker& marker : std::exchange(m_markers, {})) ObjectPoolExtensions::Recycle(marker.arrow);
}

void IndicatorManager::Place(const Marker& marker, const engine::Camera& camera, const HudClearance& clearance) const {
    // A lost enemy's arrow shrinks to nothing but keeps its marker, so the marker count still
    // matches the list.
    marker.arrow->SetLocalScale(marker.enemy ? engine::kOne : engine::kZero);
    if (!marker.enemy) return;

    const Vec3 overhead = marker.enemy->Position() + marker.enemy->Up() * overheadOffset;
    // The arrows keep to the part of the screen that no banner covers, as if it were the whole view.
    const engine::Rect free = engine::Screen::FreeArea();
    const Vec2 point = EngineExtensions::WorldToScreenPointProjected(camera, overhead);
    const Vec2 viewport = (point - free.Min()) / free.Size();
    // With a free area from (0, 100), 1000 wide and 1900 high, the point (1200, 1050) gives (1.2,
    // 0.5) and is shown at (1, 0.5). It lies (0.2, 0) beyond, so the arrow sits on the right edge
    // at angle 0. A point inside takes the downward angle.
    const Vec2 shown = glm::clamp(viewport, Vec2(0), Vec2(1));
    const Vec2 beyond = viewport - shown;
    const float angle = shown == viewport ? kPointingDown : std::atan2(beyond.y, beyond.x) * engine::kRadToDeg;
    marker.arrow->SetPose(Vec3(free.Min() + shown * free.Size(), 0), engine::Euler(0, 0, angle));
    // Comes after the pose, because it measures what the arrow draws where it now stands.
    clearance.MoveClear(*marker.arrow, free);
}

}  // namespace game
