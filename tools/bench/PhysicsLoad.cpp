/*
 * Times physics in two separate engines, one after the other: a blast among ragdolls and crates,
 * then a level with moving soldiers, a rocket and a ray. Both build the same scenery and figures,
 * but the first steps physics directly while the second runs whole frames.
 */
#include "engine/assets/Template.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Search.h"
#include "tools/bench/Benchmarks.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kScenery = 500;

// Overrides nothing, so the figures include reporting contacts but no reaction to them.
class Listener : public Component, public ContactListener {};

SceneObject& Block(Vec3 position, Vec3 size) {
    SceneObject& block = SceneObject::Create("Block");
    block.SetPosition(position);
    block.AddComponent<BoxCollider>().SetSize(size);
    return block;
}

void BuildScenery() {
    Block({0, -1, 0}, {400, 2, 400});
    // Makes 20 rows of 25 cubes, x from -72 to 72 and z from 20 to 134. Being 2 high and centred
    // at y = 1, they stand on the ground slab, whose top is at 0.
    for (int i = 0; i < kScenery; ++i) Block({i % 25 * 6 - 72, 1, i / 25 * 6 + 20}, Vec3(2));
}

/// A row of figures that only physics moves, each listening for contacts.
std::vector<Ref<SceneObject>> BuildFigures(int count) {
    std::vector<Ref<SceneObject>> figures;
    for (int i = 0; i < count; ++i) {
        SceneObject& figure =
            Instantiate(Template::Load("Templates/Characters/Humanoid"), {i * 2 - 9, 0, -2}, kIdentity);
        for (Component* component : figure.Components()) component->SetEnabled(false);
        figure.FindDescendant("Head")->AddComponent<Listener>();
        figures.emplace_back(figure);
    }
    return figures;
}

void MeasureBlast() {
    const BareEngine engine;
    BuildScenery();
    BuildFigures(10);
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 20; ++column) {
            Block({column * 1.1f - 10, row + 0.5f, 1}, kOne).AddComponent<Rigidbody>();
        }
    }
    // Takes in the ragdolls' bodies as well as the crates. With the force scaled by mass, heavy
    // and light bodies at the same distance gain the same speed.
    for (const Ref<Rigidbody> body : FindAllOfType<Rigidbody>()) {
        body->SetKinematic(false);
        body->AddExplosionForce(body->Mass() * 550, {0, 0, -4}, 15, 10);
    }
    Measure("A step of 10 ragdolls and 100 crates, over the 4 s after a blast", 200, [] { Physics::Simulate(0.02f); });
    // Untimed: 500 steps of 0.02 s make the 10 s that the next label speaks of.
    for (int step = 0; step < 500; ++step) Physics::Simulate(0.02f);
    Measure("The same, 10 s later", 200, [] { Physics::Simulate(0.02f); });
}

void MeasureLevel() {
    const BareEngine engine;
    BuildScenery();
    const std::vector<Ref<SceneObject>> soldiers = BuildFigures(12);
    const auto frame = [&] {
        // Turning the soldiers before each frame gives physics moved colliders to take in every
        // time.
        for (const Ref<SceneObject> soldier : soldiers) soldier->Rotate({0, 1, 0});
        FrameLoop::RunFrame();
    };
    Measure("A frame of 500 static colliders and 12 moving soldiers", 1000, frame);

    SceneObject& rocket = SceneObject::Create("Rocket");
    rocket.AddComponent<SphereCollider>().SetTrigger(true);
    rocket.AddComponent<Listener>();
    rocket.AddComponent<Rigidbody>().SetUseGravity(false);
    rocket.GetComponent<Rigidbody>()->SetVelocity({0, 0.1f, 5});
    Measure("The same with a rocket in flight", 1000, frame);
    // Starts behind the figures and runs along the middle column of cubes, whose x is 12 * 6 - 72
    // = 0.
    Measure("A ray across that level", 1000, [] { Physics::RaycastAll({{0, 1, -20}, kForward}); });
}

}  // namespace

void PhysicsLoad() {
    MeasureBlast();
    MeasureLevel();
}

}  // namespace bench
