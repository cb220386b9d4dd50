#pragma once

#include "engine/Engine.h"
#include "engine/path/PathMover.h"

#include <vector>

namespace game {

class Hit_Ally;

/// Creates one enemy when its wave opens, and leads it from waypoint to waypoint until the level wakes.
class EnemySpawner : public engine::Component {
public:
    /// Which of the rocket's dolly paths a finishing shot is watched from.
    enum class CameraFollowType { Random, FollowFront, FollowRight, Follow180, FollowLeft, FollowDown };
    enum class Pose { Idle = 1, Walk, Sprint };

    /// Each of its waypoints has a `Cover`. When not set, it is the path on a child of the spawner, if there is one.
    Ref<engine::WaypointPath> pathContainer;
    engine::PathMover::LoopMode pathMoveMode = engine::PathMover::LoopMode::Random;
    Ref<SceneObject> enemyObj;
    Template EnemyTemplate;
    /// A rocket that the first bullet camera follows does not time out.
    bool isFollow = false;
    std::vector<Ref<SceneObject>> spawnList;
    /// Entry i is invoked when the enemy reaches waypoint i.
    std::vector<engine::EventList> events;
    /// The wave holds the hostage `allyHuman`.
    bool allyAdd = false;
    Ref<Hit_Ally> allyHuman;
    bool isEnemyInHeli = false;
    CameraFollowType _cameraFollowType = CameraFollowType::Random;

    static void Describe(engine::Fields<EnemySpawner>& fields);

    void CreateEnemy();
    /// The enemy stays where it is for good.
    void Stop();
    void CoverStopAnim(Pose pose);
    /// The enemy idles for `pause` seconds and then walks on at `speed`.
    void Pause(float pause, float speed);

    bool HoldsAlly() const { return allyAdd && allyHuman; }
    // A hostage must have an animator: these throw for one without, and their callers log it.
    void TerrifyAlly();
    void ReleaseAlly();

private:
    void Start() override { CreateEnemy(); }

    void SpawnEnemies();
    Ref<engine::WaypointPath> FindOwnPath() const;
    void HandOverPath(engine::PathMover& mover);
    /// Binds to each waypoint what its cover asks for: to stay, or to hold and walk on.
    void GetEnemyCoverAnimationsSet();
    engine::Routine PauseWalk(float pauseTime, float speed);
    Ref<engine::PathMover> Mover() const;
};

}  // namespace game
