#pragma once

#include "game/combat/receivers/AsBulletHiter.h"

#include <array>

namespace engine {
class AudioSource;
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

/// A car's loose parts, by the stage of damage at which they fly off.
struct BodyPartArray {
    struct rowData {
        std::vector<Ref<engine::Rigidbody>> rigidbody;
        /// The speeds to draw from.
        std::vector<float> force;

        static void Describe(engine::Fields<rowData>& fields);
    };

    std::array<rowData, 3> carParts;

    static void Describe(engine::Fields<BodyPartArray>& fields);
};

/// A driving car that any hit costs 10 of its health. It sheds its parts in three stages, and explodes below 0.
class Hit_Car : public AsBulletHiter {
public:
    int health = 100;
    /// Shows the stage by its colour. A car without one has no stages.
    Ref<SceneObject> arrow;
    Template explosionFX;
    Template smokeFX;
    BodyPartArray bodyPart;

    static void Describe(engine::Fields<Hit_Car>& fields);

    void OnHit(const engine::RaycastHit& hit, AsBullet& bullet) override;
    /// Throws the parts of that stage, once.
    void CarParts(int stage);
    /// Only the first call counts.
    void ExplodeCar();

private:
    void Start() override;
    void OnEnable() override { m_isSmoke = false; }
    void OnDisable() override;

    std::optional<int> Stage() const;
    void ShowStage(int stage);
    void ShowEffect(const Template& effect, Quat rotation, float seconds);
    void StopDriving();

    Ref<engine::AudioSource> m_voice;
    std::vector<Ref<SceneObject>> m_bodyPartDestroyList;
    int m_saveHealth = 100;
    bool m_isSmoke = false;
    bool m_exploded = false;
};

}  // namespace game
