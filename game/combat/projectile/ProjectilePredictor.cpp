/*
 * Runs a ball's flight ahead of time in a second physics world. Automatic stepping is off while
 * the component lives, so FixedUpdate advances the main world by hand. ShootBall launches a ball
 * with the same impulse into each world, then steps only the prediction, all within one call.
 */
#include "game/combat/projectile/ProjectilePredictor.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Application.h"

namespace game {
namespace {

constexpr int kPredictedSteps = 500;

}  // namespace

void ProjectilePredictor::Describe(engine::Fields<ProjectilePredictor>& fields) {
    fields.Add("applyForce", &ProjectilePredictor::applyForce);
}

void ProjectilePredictor::Start() {
    engine::Physics::SetAutoSimulation(false);
    m_mainScene = SceneObject::Create("MainScene");
    m_prediction = SceneObject::Create("ScenePredicitonPhysics").AddComponent<engine::PhysicsWorld>();
}

void ProjectilePredictor::OnDestroy() {
    // The switch is global, so without this the physics would stand still after the component is
    // gone.
    if (!engine::Application::IsQuitting()) engine::Physics::SetAutoSimulation(true);
}

void ProjectilePredictor::FixedUpdate() {
    engine::Physics::Simulate(Time::FixedStep());
}

void ProjectilePredictor::Update() {
    if (engine::Input::WasPressed(engine::Key::Pointer)) ShootBall();
}

void ProjectilePredictor::ShootBall() {
    if (!m_mainScene || !m_prediction) return;
    Launch(*m_mainScene);
    SceneObject& predicted = Launch(m_prediction->Object());
    std::vector<Vec3> path;
    // At a fixed step of 0.02 seconds, 500 steps cover 10 seconds of flight. The markers are
    // placed only after the run, so none is present while the ball is being predicted.
    for (int step = 0; step < kPredictedSteps; ++step) {
        m_prediction->Simulate(Time::FixedStep());
        path.push_back(predicted.Position());
    }
    engine::Destroy(predicted);

    const Template marker = Template::Load("Templates/Samples/PathMarker");
    for (const Vec3& place : path) engine::Instantiate(marker, place, engine::kIdentity, m_prediction->Object());
    Time::SetScale(0);
}

SceneObject& ProjectilePredictor::Launch(SceneObject& scene) const {
    SceneObject& ball = engine::Instantiate(Template::Load("Templates/Samples/Ball"), scene);
    ball.GetComponent<engine::Rigidbody>()->AddForce(applyForce, engine::ForceMode::Impulse);
    return ball;
}

}  // namespace game
