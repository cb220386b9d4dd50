#pragma once

#include "game/combat/receivers/AsBulletHiter.h"

namespace engine {
class AudioSource;
}

namespace game {

enum class ObjectState { None, Enemy, Innocent };

/// On a vehicle or a building, which only rockets harm. An enemy one is a target of the level; hitting an innocent one
/// loses the level.
class Hit_Vehicle : public AsBulletHiter {
public:
    HitObjectType _vehicleType = HitObjectType::Default;
    ObjectState _objectState = ObjectState::None;
    /// Leaves its parent for the level at its start.
    bool setMainParent = false;
    Ref<engine::AudioSource> vehicleSource;
    Ref<engine::AudioSource> explosionSource;
    /// It has been counted as destroyed.
    bool destroyed = false;

    static void Describe(engine::Fields<Hit_Vehicle>& fields);

    void OnHit(const engine::RaycastHit& hit, AsBullet& bullet) override;
    /// An enemy one falls silent and counts towards the level's targets, once.
    void CountAsDestroyed();

private:
    void Start() override;
    void OnDestroy() override;

    void IceHitControl(const AsBullet& bullet) const;
    void SetInfoPanel() const;
};

}  // namespace game
