/*
 * Waits for the object's body to stop being kinematic, then breaks it once. The break moves the
 * object to the level, kills what its carrier holds, plays sound and effect, tints the models and
 * throws the pieces, and only then destroys or tosses what is left. The order matters, because the
 * tint reaches the pieces through this object's children and the throw takes them away from there.
 */
#include "game/combat/hazards/Breakable.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/path/PathMover.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/drawables/MeshRenderer.h"
#include "game/combat/receivers/Hit_Vehicle.h"
#include "game/enemies/soldiers/DamageManager.h"
#include "game/enemies/tanks/TankController.h"
#include "game/flow/feedback/AudioManager.h"
#include "game/flow/levels/LevelManager.h"

namespace game {
namespace {

using engine::Collider;
using Managers::LevelManager;

constexpr float kEffectSeconds = 6;
constexpr float kPieceSeconds = 9;
constexpr float kSinkSeconds = 2;
constexpr float kSinkDrag = 6;
constexpr float kPieceMass = 8;
constexpr float kSlowestPiece = 0.55f;
constexpr float kScatter = 0.35f;
/// In radians a second.
constexpr float kSpinPerSpeed = 0.5f;
constexpr Vec3 kCrewToss{0, 450, 0};

// A spin about a random axis, in proportion to the speed: 9 gives 4.5 radians a second.
Vec3 Tumble(float speed) {
    return Random::OnUnitSphere() * speed * kSpinPerSpeed;
}

// Runs on the piece's own body, so it goes on after the broken object is destroyed. As a trigger
// the piece drops through the ground, slowed by the drag; a body at rest must be woken, or it
// would stay where it lies.
engine::Routine SinkAway(Ref<engine::Rigidbody> piece, Ref<Collider> shape) {
    co_await engine::Seconds(kPieceSeconds + Random::Value());
    shape->SetTrigger(true);
    piece->SetDrag(kSinkDrag);
    piece->WakeUp();
    engine::Destroy(piece->Object(), kSinkSeconds);
}

}  // namespace

void Breakable::Describe(engine::Fields<Breakable>& fields) {
    fields.Add("pieces", &Breakable::pieces);
    fields.Add("pieceSpeed", &Breakable::pieceSpeed);
    fields.Add("leap", &Breakable::leap);
    fields.Add("vanishes", &Breakable::vanishes);
    fields.Add("scorch", &Breakable::scorch);
    fields.Add("effect", &Breakable::effect);
    fields.Add("sound", &Breakable::sound);
    fields.Add("aftermath", &Breakable::aftermath);
    fields.Add("carrier", &Breakable::carrier);
}

void Breakable::Awake() {
    m_body = GetComponent<engine::Rigidbody>();
}

void Breakable::FixedUpdate() {
    if (m_body->IsKinematic()) return;
    // Switched off first, so that the next physics step does not break it again.
    SetEnabled(false);
    Break();
}

void Breakable::Break() {
    const Ref<SceneObject> level = LevelManager::LevelObject();
    // Taken out of its parent before the carrier is brought down, so the searches below the
    // carrier no longer meet this object.
    Object().SetParent(level);
    if (carrier) BringDownCarrier();
    if (const auto vehicle = GetComponent<Hit_Vehicle>()) vehicle->CountAsDestroyed();
    // Only a looping sound is cut.
    if (const auto motor = GetComponent<engine::AudioSource>(); motor && motor->Loop()) motor->Stop();
    if (sound) AudioManager::Instance()->ImpactShotSound(sound);
    if (effect) {
        engine::Destroy(engine::Instantiate(effect, Object().Position(), engine::kIdentity, level), kEffectSeconds);
    }
    for (const auto model : GetComponentsInChildren<engine::MeshRenderer>()) model->color = model->color * scorch;
    if (pieces) ScatterPieces();
    if (aftermath) aftermath->SetActive(true);

    if (vanishes) return engine::Destroy(Object());
    m_body->AddForce(engine::kUp * leap, engine::ForceMode::VelocityChange);
    m_body->AddTorque(Tumble(leap), engine::ForceMode::VelocityChange);
}

void Breakable::BringDownCarrier() const {
    if (const auto mover = carrier->GetComponent<engine::PathMover>()) mover->Stop();
    for (const auto turret : carrier->GetComponentsInChildren<TankController>()) turret->Dead(0);
    for (const auto keeper : carrier->GetComponentsInChildren<DamageManager>()) {
        // Damage equal to the health left kills in one blow; whoever is already at zero is passed
        // over.
        if (keeper->hp > 0) keeper->ApplyDamage(keeper->hp, kCrewToss, Object(), 0);
    }
}

void Breakable::ScatterPieces() const {
    const Vec3 middle = m_body->WorldCenterOfMass();
    std::vector<Ref<Collider>> neighbours = m_body->Colliders();
    // Launch moves each child to the level, so the loop needs a copy of the list.
    for (const Ref<SceneObject> piece : pieces->ChildrenCopy()) Launch(*piece, middle, neighbours);
}

void Breakable::Launch(SceneObject& piece, Vec3 middle, std::vector<Ref<Collider>>& neighbours) const {
    piece.SetParent(LevelManager::LevelObject());
    piece.SetLayer(engine::kIgnoreRaycastLayer);
    engine::Rigidbody& body = piece.AddComponent<engine::Rigidbody>();
    body.SetMass(kPieceMass);
    Collider& shape = piece.AddComponent<engine::BoxCollider>();
    // They start inside one another.
    for (const Ref<Collider> other : neighbours) engine::Physics::IgnoreCollision(shape, *other);
    // Later pieces ignore this one too: with one collider on the body, the third piece ignores
    // three.
    neighbours.emplace_back(shape);

    const Vec3 outwards =
        engine::Normalized(engine::ProjectOnPlane(shape.WorldBounds().Center() - middle, engine::kUp));
    // Before the scatter this is half a unit outwards to one up, about 63 degrees above the
    // ground. With `pieceSpeed` 9 the piece leaves at 4.95 to 9.
    const Vec3 direction = engine::Normalized(outwards / 2.0f + engine::kUp + Random::InsideUnitSphere() * kScatter);
    body.SetVelocity(direction * pieceSpeed * Random::Range(kSlowestPiece, 1.0f));
    body.SetAngularVelocity(Tumble(pieceSpeed));
    body.StartRoutine(SinkAway(body, shape));
}

}  // namespace game
