/*
 * Checks which contact callbacks reach which object, how often and with what data. A Recorder
 * placed on an object turns each callback into a line of text such as "hit Floor", and the tests
 * compare the whole list, so a repeated or stray event fails too. The objects come from small
 * builders for gates and bullets, and simulated time produces the contacts. A recorder can also
 * run a reaction from inside a callback, which is how objects get destroyed in the middle of event
 * delivery.
 */
#include "engine/physics/ContactListener.h"
#include "engine/scene/Search.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Recorder : public Component, public ContactListener {
public:
    std::vector<std::string> heard;
    Collision last;
    Action reaction;

private:
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnCollisionExit(Collider& other) override { Note("part", other); }
    void OnCollisionEnter(const Collision& collision) override {
        // Stored before Note runs, because the reaction called there may destroy this recorder.
        last = collision;
        Note("hit", *collision.collider);
    }

    void Note(const std::string& what, const Collider& other) {
        heard.push_back(what + " " + other.Object().Name());
        // This stays the last statement: the reaction may destroy the object that owns this
        // recorder, so no member may be touched after it.
        if (reaction) reaction();
    }
};

class ContactsTest : public PhysicsTest {
protected:
    // The recorder sits on the component's own object. Put on a body, it also hears contacts of
    // colliders on child objects.
    static Recorder& Listen(const Component& component) { return component.Object().AddComponent<Recorder>(); }

    static BoxCollider& Gate(Vec3 position) {
        BoxCollider& gate = Block(position, {4, 4, 0.2f});
        gate.Object().SetName("Gate");
        gate.SetTrigger(true);
        return gate;
    }

    static Rigidbody& Bullet(bool isTrigger) {
        SceneObject& object = Build(R"({"name": "Bullet", "components": {
            "SphereCollider": {"radius": 0.1}, "Rigidbody": {"useGravity": false}}})");
        object.GetComponent<Collider>()->SetTrigger(isTrigger);
        // At 400 units a second a step of 0.02 s covers 8 units, so the bullet goes from z 16 to
        // 24 and is never inside a wall 0.2 thick at z 21. Contacts must come from sweeping the
        // path.
        object.GetComponent<Rigidbody>()->SetVelocity(kForward * 400.0f);
        return *object.GetComponent<Rigidbody>();
    }
};

TEST_F(ContactsTest, AStaticTriggerHearsWhateverIsMovedThroughItOnce) {
    Recorder& gate = Listen(Gate({0, 0, 5}));
    // The post stands inside the gate from the start but never moves, and the walkers pass beside
    // it. It must not appear in any list.
    Block({1.5f, 0, 5}).Object().SetName("Post");
    for (const std::string components :
         {R"("BoxCollider": {})", R"("BoxCollider": {}, "Rigidbody": {"isKinematic": true})",
          R"("SphereCollider": {"isTrigger": true})", R"("CharacterController": {})"}) {
        SCOPED_TRACE(components);
        SceneObject& walker = Build(R"({"name": "Walker", "components": {)" + components + "}}");
        Recorder& own = walker.AddComponent<Recorder>();
        for (int frame = 0; frame < 100; ++frame) {
            // A hundred moves of 0.1 lead from z 0 to 10, right through the gate at 5. The walker
            // is moved by its transform alone, with no velocity.
            walker.Translate({0, 0, 0.1f});
            RunFrames(1);
        }
        // Taking the list out also empties it, so the next kind of walker starts with a clean
        // record.
        EXPECT_THAT(std::exchange(gate.heard, {}), ElementsAre("enter Walker", "exit Walker"));
        EXPECT_THAT(own.heard, ElementsAre("enter Gate", "exit Gate"));
        DestroyImmediate(walker);
    }
}

TEST_F(ContactsTest, AFastTriggerReportsWhatItFliesThrough) {
    Block({0, 0, 21}, {4, 4, 0.2f});
    Gate({0, 0, 45});
    Recorder& rocket = Listen(Bullet(/*isTrigger=*/true));
    RunFor(0.5f);
    EXPECT_THAT(rocket.heard, ElementsAre("enter Block", "exit Block", "enter Gate", "exit Gate"));
}

TEST_F(ContactsTest, AFastBodyHitsAThinWallAtItsFullSpeed) {
    Recorder& wall = Listen(Block({0, 0, 21}, {4, 4, 0.2f}));
    Rigidbody& bullet = Bullet(/*isTrigger=*/false);
    RunFor(0.5f);
    EXPECT_THAT(wall.heard, testing::Contains("hit Bullet").Times(1));
    EXPECT_THAT(wall.last.relativeVelocity, IsNear(Vec3(0, 0, 400), 1));
    // The normal points from the other collider towards the listener: forward for a wall hit from
    // the front, up for a body that lands on the floor.
    EXPECT_THAT(wall.last.normal, IsNear(kForward, 0.05f));
    EXPECT_LT(bullet.Object().Position().z, 21);
}

TEST_F(ContactsTest, ABodyHearsWhichOfItsCollidersLandedAndLeft) {
    Floor();
    Rigidbody& body = Crate({0, 3, 0});
    // The foot's centre is 2 below the crate's and it belongs to the same body, so it lands first
    // and must be named as the body's own collider.
    BoxCollider& foot = Block({0, 1, 0}, {3, 1, 3}, body.Object());
    Recorder& recorder = Listen(body);
    RunFor(4);
    EXPECT_THAT(recorder.heard, ElementsAre("hit Floor"));
    EXPECT_EQ(recorder.last.ownCollider.Get(), &foot);
    EXPECT_THAT(recorder.last.normal, IsNear(kUp, 0.01f));

    body.SetVelocity({0, 8, 0});
    RunFor(0.5f);
    EXPECT_THAT(recorder.heard, ElementsAre("hit Floor", "part Floor"));
}

TEST_F(ContactsTest, ACallbackMayDestroyEitherSide) {
    for (const bool isTrigger : {false, true}) {
        for (const int victim : {0, 1, 2}) {
            const Ref<Collider> slab = Block({0, 0, 0}, {9, 1, 9});
            slab->SetTrigger(isTrigger);
            const Ref<Rigidbody> crate = Crate({0, 1.5f, 0});
            const Ref<Rigidbody> bystander = Crate({2, 1.5f, 0});
            // The choices are the crate's collider alone, the whole crate with its recorder, and
            // the slab's collider. As Refs they turn empty once their target is destroyed, which
            // the check after the run reads.
            const std::array<Ref<Entity>, 3> victims{crate->GetComponent<Collider>(), Ref(crate->Object()), slab};
            const auto destroy = [&] { DestroyImmediate(victims[victim]); };
            Listen(*crate).reaction = destroy;
            Listen(*slab).reaction = destroy;
            RunFor(1);
            EXPECT_FALSE(victims[victim]);
            // The bystander stays up only if the slab still exists and is solid. With a trigger,
            // or with the slab destroyed, it falls below 0 within the second.
            EXPECT_EQ(bystander->Object().Position().y > 0, slab && !isTrigger);
            for (const Ref<SceneObject> root : RootObjects()) DestroyImmediate(root);
        }
    }
}

TEST_F(ContactsTest, IgnoredPairsAndLayersNeitherCollideNorTrigger) {
    const Ref<Collider> floor = Floor().GetComponent<Collider>();
    Rigidbody& byPair = Crate({0, 0.5f, 0});
    // Only the crate's own collider will be ignored, not its body. The crate then sinks into the
    // floor until this wider cap lands on it, with its centre at 0.5.
    BoxCollider& cap = Block({0, 1.5f, 0}, {3, 1, 3}, byPair.Object());
    Rigidbody& byLayer = Crate({5, 0.5f, 0});
    byLayer.Object().SetLayer(9);
    // The gate lies under the floor, in the path of the crate on layer 9. That crate falls through
    // both, and the gate must stay silent.
    Recorder& gate = Listen(Gate({5, -4, 0}));
    RunFor(3);

    Physics::IgnoreCollision(*floor, *byPair.GetComponent<Collider>());
    Physics::IgnoreLayerCollision(9, kDefaultLayer);
    RunFor(2);
    EXPECT_NEAR(cap.Object().Position().y, 0.5f, 0.05f);
    EXPECT_LT(byLayer.Object().Position().y, -10);
    EXPECT_THAT(gate.heard, IsEmpty());
}

}  // namespace
}  // namespace tests
