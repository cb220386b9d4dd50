#pragma once

#include "game/flow/utilities/Latest.h"

namespace Controller {

/// Holds the paths and spawn points of the scene, for the avatar.
class PathController : public engine::Component {
public:
    std::vector<Ref<SceneObject>> pathList;
    std::vector<Ref<SceneObject>> enemySpawn;

    static void Describe(engine::Fields<PathController>& fields);
    static Ref<PathController> pathController() { return game::Latest<PathController>::Get(); }

protected:
    void Awake() override { game::Latest<PathController>::Set(this); }
};

}  // namespace Controller
