#pragma once

#include "engine/Engine.h"

namespace game {

class AsActionCamera;

/// The scene's wind, which only a projectile's prediction knows of.
class AsEnvironment : public engine::Component {
public:
    Vec3 WindSpeed = engine::kZero;

    static void Describe(engine::Fields<AsEnvironment>& fields);
};

/// What a scene may offer its projectiles. Either may be absent.
struct CombatKit {
    Ref<AsEnvironment> Environment;
    Ref<AsActionCamera> ActionCam;

    static CombatKit& Get() { return PerRun<CombatKit>::Get(); }
};

/// Hands the scene's wind to the `CombatKit`.
class CombatKitManager : public engine::Component {
    void Start() override;
};

/// Spins its object by `speed` degrees every frame.
class AsRotation : public engine::Component {
public:
    Vec3 speed = engine::kZero;

    static void Describe(engine::Fields<AsRotation>& fields);

private:
    void Update() override { Object().Rotate(speed); }
};

}  // namespace game
