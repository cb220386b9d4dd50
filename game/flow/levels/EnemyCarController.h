#pragma once

#include "engine/Engine.h"

namespace Controller {

/// Holds a level's cars still until something lets them drive.
class EnemyCarController : public engine::Component {
public:
    std::vector<Ref<SceneObject>> enemyCar;

    static void Describe(engine::Fields<EnemyCarController>& fields);

    void CloseDriving() { OpenDriving(false); }
    void OpenDriving(bool drive);

protected:
    void Start() override { CloseDriving(); }
};

}  // namespace Controller
