#pragma once

#include "engine/Engine.h"

namespace engine {
class Rigidbody;
}

namespace game {

/// Holds a body in place until the damage keeper on its object lets it fall.
class FallingObstacles : public engine::Component {
public:
    Ref<engine::Rigidbody> fallingBody;

    static void Describe(engine::Fields<FallingObstacles>& fields);

    void TakeDamage();

private:
    void Start() override;
};

}  // namespace game
