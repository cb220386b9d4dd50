#pragma once

#include "engine/Engine.h"
#include "engine/physics/RaycastHit.h"
#include "game/flow/feedback/HitObjectType.h"

namespace engine {
class AudioClip;
}

namespace game {

class AsBullet;

/// Decides what a projectile's hit on this object's collider does. This base only shows the hit.
class AsBulletHiter : public engine::Component {
public:
    /// Shown at the hit point, facing out of the surface; with `ParticleSticky` it moves with the receiver.
    Template ParticleHit;
    bool ParticleSticky = true;
    Template ParticleFlow;
    /// A third of how long those two stay.
    float ParticleLifeTime = 5;
    /// The mark that stays, for three times `DecayDuration`.
    Template DecayFX;
    float DecayDuration = 5;
    std::vector<Asset<engine::AudioClip>> Sounds;
    /// Handed to the damage keeper with the damage.
    int Suffix = 0;
    // For the action camera.
    bool HasAction = true;
    float BaseActionDistance = 0;
    Ref<SceneObject> RootObject;

    static void Describe(engine::Fields<AsBulletHiter>& fields);

    /// The hit, made going that way, as a receiver takes it: as it is on a collider whose object carries one. A
    /// soldier's outline carries none but stands for him, as the reticle shows: the hit goes on to the limb of his that
    /// it meets inside the outline or, passing between them, to his limb nearest the point met. Nothing takes a hit on
    /// anything else.
    static std::optional<engine::RaycastHit> Reaching(const engine::RaycastHit& hit, Vec3 direction);

    /// Called once for each collider of this object that a projectile meets. This form sticks the projectile and shows
    /// the effects.
    virtual void OnHit(const engine::RaycastHit& hit, AsBullet& bullet);

    /// Shows `ParticleHit` at `point`, and `ParticleFlow` under `carrier`.
    void ShowHitParticles(Vec3 point, Vec3 normal, Ref<SceneObject> carrier);

protected:
    void Awake() override;

    /// Moves under the level, with its body weighted to one side so that it topples.
    void LeaveParent();
    /// Sticks the projectile at the hit point, or on a piece of armour.
    static void ArrowHit(const engine::RaycastHit& hit, AsBullet& bullet, Ref<SceneObject> armored = {});
    /// Plays the first of this receiver's own `Sounds`, if it has any.
    void AddAudio() const;
    /// Plays a clip as an impact, or for none the first explosion.
    static void AddHitBoxAudio(const Asset<engine::AudioClip>& clip);
    /// Plays any of the impact sounds of that kind of object.
    static void PlayImpactOn(HitObjectType type);
    /// Shows any of the hit effects of that kind of object, and sticks the projectile.
    void HitBoxFx(HitObjectType type, const engine::RaycastHit& hit, AsBullet& bullet);

private:
    void SpawnAtSurface(const Template& effect, Vec3 point, Vec3 normal, float seconds);
};

/// The plain receiver of ground, walls and props.
class Hit_Normal : public AsBulletHiter {};

}  // namespace game
