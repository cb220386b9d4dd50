/*
 * Wears a car down hit by hit: OnHit lowers the health, Stage turns what is left into one of three
 * stages, and ShowStage gives that stage its smoke, loose parts and indicator colour. Below 0,
 * ExplodeCar stops the driving and throws or freezes what stands close by. Start must run before
 * the first hit, since it records the full health that the stages are measured against and the
 * voice that the explosion uses.
 */
#include "game/combat/receivers/Hit_Car.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/vehicle/CarAIControl.h"
#include "engine/physics/vehicle/CarController.h"
#include "engine/render/drawables/Renderer.h"
#include "game/combat/Tags.h"
#include "game/combat/avatar/PlayerController.h"
#include "game/combat/hazards/Shockwave.h"
#include "game/flow/feedback/AudioManager.h"
#include "game/flow/levels/LevelManager.h"
#include "game/flow/utilities/ObjectPool.h"

namespace game {
namespace {

using engine::CarAIControl;
using engine::CarController;

constexpr int kDamagePerHit = 10;
constexpr std::array<Color, 3> kStageColors{Color{0, 1, 0}, Color{1, 0.92156863f, 0.015686275f}, Color{1, 0, 0}};
constexpr float kSmokeSeconds = 10;
constexpr float kExplosionSeconds = 5;
constexpr float kReach = 5;
// The centre is left out because ExplodeCar fills it into its own copy. The force has a radius of
// 50, but only colliders within kReach, 5, are gathered for it.
constexpr Shockwave kBurst{.force = 500, .radius = 50, .secondsToClear = 10, .lift = 1};

// The rigidbody is part of the test because Immobilize uses it without a check.
bool IsCar(const SceneObject& object) {
    return object.GetComponent<engine::Rigidbody>() &&
           (object.GetComponent<CarController>() || object.GetComponent<CarAIControl>());
}

void Immobilize(SceneObject& car) {
    car.GetComponent<engine::Rigidbody>()->SetKinematic(true);
    if (const auto box = car.GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    car.SetParent(Managers::LevelManager::LevelObject());
    Shockwave::ClearAway(car, kBurst.secondsToClear);
}

}  // namespace

void BodyPartArray::rowData::Describe(engine::Fields<rowData>& fields) {
    fields.Add("rigidbody", &rowData::rigidbody);
    fields.Add("force", &rowData::force);
}

void BodyPartArray::Describe(engine::Fields<BodyPartArray>& fields) {
    fields.Add("carParts", &BodyPartArray::carParts);
}

void Hit_Car::Describe(engine::Fields<Hit_Car>& fields) {
    fields.Extends<AsBulletHiter>();
    fields.Add("health", &Hit_Car::health);
    fields.Add("arrow", &Hit_Car::arrow);
    fields.Add("explosionFX", &Hit_Car::explosionFX);
    fields.Add("smokeFX", &Hit_Car::smokeFX);
    fields.Add("bodyPart", &Hit_Car::bodyPart);
}

void Hit_Car::Start() {
    m_voice = Object().GetOrAddComponent<engine::AudioSource>();
    AudioManager::Instance()->Register(m_voice);
    m_saveHealth = health;
    if (GetComponent<CarAIControl>()) PlayerController::Instance()->lookTarget = Object();
}

void Hit_Car::OnDisable() {
    // The parts now hang under the level's object, so they would not go with the car. Emptying the
    // list as it is read leaves a second disabling nothing to destroy.
    for (const Ref<SceneObject> part : std::exchange(m_bodyPartDestroyList, {})) engine::Destroy(part);
}

void Hit_Car::OnHit(const engine::RaycastHit& hit, AsBullet& bullet) {
    health -= kDamagePerHit;
    if (const auto stage = Stage(); stage && arrow) ShowStage(*stage);
    // Strictly below 0: from 100, the tenth hit leaves 0 and the eleventh, at -10, sets off the
    // explosion.
    if (health < 0) ExplodeCar();
    AsBulletHiter::OnHit(hit, bullet);
}

std::optional<int> Hit_Car::Stage() const {
    // Tested from the worst stage up, since a low health passes all three tests. From a full 100
    // the limits are 20, 40 and about 83.3: 90 is no stage yet, 80 and 40 are stage 0, 30 is stage
    // 1 and 10 is stage 2.
    if (health < m_saveHealth / 5) return 2;
    if (health < m_saveHealth / 2.5) return 1;
    if (health < m_saveHealth / 1.2) return 0;
    return std::nullopt;
}

void Hit_Car::ShowStage(int stage) {
    // The flag is set only when there is smoke to show, and OnEnable clears it, so the smoke comes
    // once per enabling.
    if (stage == 0 && smokeFX && !std::exchange(m_isSmoke, true)) {
        ShowEffect(smokeFX, engine::Euler(-90, 0, 0), kSmokeSeconds);
    }
    CarParts(stage);
    if (const auto indicator = arrow->GetComponent<engine::Renderer>()) indicator->color = kStageColors.at(stage);
}

void Hit_Car::ShowEffect(const Template& effect, Quat rotation, float seconds) {
    const Ref<SceneObject> shown = ObjectPoolExtensions::Spawn(effect, Object().Position(), rotation, Object());
    Invoke(seconds, [shown] { ObjectPoolExtensions::Recycle(shown); });
}

void Hit_Car::CarParts(int stage) {
    BodyPartArray::rowData& row = bodyPart.carParts.at(stage);
    // Taking the list out of the row is what makes a stage throw once: from 100, the parts of
    // stage 0 go at 80, and at 70 the row is already empty.
    for (const Ref<engine::Rigidbody> part : std::exchange(row.rigidbody, {})) {
        if (!part) continue;
        part->Object().SetParent(Managers::LevelManager::LevelObject());
        part->SetKinematic(false);
        if (!row.force.empty()) {
            part->AddForce(Random::InsideUnitSphere() * Random::Pick(row.force), engine::ForceMode::VelocityChange);
        }
        if (const auto collider = part->GetComponent<engine::Collider>()) collider->SetTrigger(false);
        m_bodyPartDestroyList.emplace_back(part->Object());
    }
}

void Hit_Car::ExplodeCar() {
    if (std::exchange(m_exploded, true)) return;
    if (arrow) arrow->SetActive(false);
    StopDriving();

    Shockwave wave = kBurst;
    wave.center = Object().Position();
    for (const Ref<engine::Collider> collider : wave.CollidersWithin(kReach)) {
        SceneObject& object = collider->Object();
        if (Shockwave::Spares(object)) continue;
        // Read before the throw or the freeze and written back after it: a trigger with this tag
        // stays one, and the other colliders become solid.
        const bool staysTrigger = collider->IsTrigger() && object.HasTag(Tags::kRagdollHeli);
        if (const auto animator = object.GetComponent<engine::Animator>()) animator->SetEnabled(false);
        if (IsCar(object)) {
            Immobilize(object);
        } else {
            wave.Throw(*collider);
        }
        collider->SetTrigger(staysTrigger);
    }

    // Stopped first, so that the stop cannot cut off the blast, which plays on the same source.
    m_voice->Stop();
    const auto& blasts = AudioManager::Instance()->_explosionAudios;
    if (!blasts.empty()) m_voice->PlayOneShot(blasts.front());
    if (explosionFX) ShowEffect(explosionFX, engine::kIdentity, kExplosionSeconds);
}

void Hit_Car::StopDriving() {
    if (const auto driver = GetComponent<CarAIControl>()) driver->SetEnabled(false);
    if (const auto wheels = GetComponent<CarController>()) wheels->SetEnabled(false);
}

}  // namespace game
