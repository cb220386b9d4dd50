#pragma once

#include "game/combat/receivers/AsBulletHiter.h"

namespace engine {
class AudioSource;
}

namespace game {

/// The sound on its object, such as a depot's hum, lasts until the first of the level's props explodes.
class ExplosionMulti : public engine::Component {
public:
    void Silence();

private:
    void Start() override;
};

/// An explosive prop, tagged "ExplosionObject", or the part of a helicopter that explodes, tagged "Helicopter".
class ExplosionObjects : public AsBulletHiter {
public:
    /// A detonation also hits every soldier that a sphere this wide meets on its way down from the prop.
    static constexpr float kFalloutRadius = 15;

    /// The first is a prop's detonation.
    std::vector<Template> explosionEffects;
    /// A helicopter's explosion.
    Template explosionFX;
    /// The centre of the detonation in the world; zero for the prop's own position.
    Vec3 explosionPos = engine::kZero;
    /// How far the detonation reaches, and where its force has faded to nothing.
    float radius = 0;
    float radiusexp = 0;
    /// The force; the damage is twice as much.
    float explosionPower = 0;
    /// Seconds until what it has thrown is cleared away.
    int explodeObjDestroyTime = 5;
    bool isExploded = false;

    static void Describe(engine::Fields<ExplosionObjects>& fields);

    void OnHit(const engine::RaycastHit& hit, AsBullet& bullet) override;
    /// A rifle round sets it off, once, and then hits every soldier beside and below it. A rocket does not.
    void Explode(AsBullet& bullet);

private:
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void ExplodeHelicopter();
    void ExplodeSelfOnly();
    void SniperHit();
    void ShowDetonation();
    void ReturnEffect();

    Ref<ExplosionMulti> m_explosionMulti;
    Ref<engine::AudioSource> m_voice;
    Ref<SceneObject> m_shownEffect;
    Vec3 m_speed = engine::kZero;
    Vec3 m_lastPos = engine::kZero;
    /// It has silenced the group.
    bool m_bomb = false;
};

}  // namespace game
