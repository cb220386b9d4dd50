/*
 * Writes JSON assets into a test folder, loads them as templates or data assets, and checks the
 * objects that come out. The component types at the top are built to be awkward for reflection: a
 * base at an offset, and one struct held twice. Their Describe functions tie JSON keys to members,
 * and loading, cloning and saving are all checked against those keys. The fixture registers the
 * types and writes the Gun template, which most of the tests build on.
 */
#include "engine/assets/EventList.h"
#include "engine/scene/Search.h"
#include "tests/support/EngineTest.h"

namespace engine {

struct Loot : DataAsset {
    int coins = 0;
    std::string title;

    static void Describe(Fields<Loot>& fields) {
        fields.Add("coins", &Loot::coins);
        fields.Add("title", &Loot::title);
    }
};

// Adds no fields and inherits Describe from Loot, so the same keys fill it; what differs is the
// type that an asset asks for by name.
struct RareLoot : Loot {};

struct Turret : Component {
    // JSON gives the mood by its enumerator name, as in "Angry"; a name that is not listed here is
    // an error.
    enum class Mood { Calm, Angry };

    int hp = 1;
    Mood mood = Mood::Calm;
    Ref<SceneObject> muzzle;
    std::vector<Ref<Turret>> friends;
    Asset<Loot> loot;
    Template shell;
    EventList onFire;

    // Reached by name as well as directly: the Gun template calls it from onFire with 2, and
    // messages can carry their own damage.
    void Hurt(int damage) { hp -= damage; }

    static void Describe(Fields<Turret>& fields) {
        fields.Add("hp", &Turret::hp);
        fields.Add("mood", &Turret::mood);
        fields.Add("muzzle", &Turret::muzzle);
        fields.Add("friends", &Turret::friends);
        fields.Add("loot", &Turret::loot);
        fields.Add("shell", &Turret::shell);
        fields.Add("onFire", &Turret::onFire);
        fields.Operation("Hurt", &Turret::Hurt);
    }
};

/// Its `Turret` does not sit at the start of the object.
struct Plated {
    // The virtual destructor gives this base a vtable pointer, which together with plates pushes
    // the Turret that follows it away from offset zero.
    virtual ~Plated() = default;
    int plates = 3;
};
// Uses the Describe it inherits from Turret. Its fields are therefore reached through a Turret
// pointer, and one converted without the offset would read plates or the vtable pointer instead of
// hp.
struct HeavyTurret : Plated, Turret {};

/// Holds one struct twice, each under keys of its own.
struct TwinTurret : Plated, Turret {
    struct Barrel {
        int rounds = 0;
        float spread = 1;
    };
    Barrel left;
    Barrel right;

    static void Describe(Fields<TwinTurret>& fields) {
        // Brings in the keys of Turret, such as hp, so that they need not be listed again.
        fields.Extends<Turret>();
        // The template argument picks which Barrel and the function argument picks the member
        // inside it. Both are needed, since &Barrel::rounds alone is the same for left and right.
        fields.Add<&TwinTurret::left>("leftRounds", &Barrel::rounds);
        fields.Add<&TwinTurret::left>("leftSpread", &Barrel::spread);
        fields.Add<&TwinTurret::right>("rightRounds", &Barrel::rounds);
        fields.Add<&TwinTurret::right>("rightSpread", &Barrel::spread);
    }
};

namespace {

using namespace std::string_literals;

class TemplateTest : public tests::EngineTest {
protected:
    void OnLaunch() override {
        ComponentRegistry::Instance().Add<Turret, HeavyTurret, TwinTurret>();
        Assets::RegisterType<RareLoot>();
        WriteAsset("Gun.json",
                   R"({"tag": "Gun", "children": [{"name": "Muzzle", "position": [0, 0, 1]}], "components": {
            "HeavyTurret": {"hp": 10, "mood": "Angry", "muzzle": "Muzzle", "onFire": [{"call": "Hurt", "with": 2}]}}})");
    }
};

TEST_F(TemplateTest, NestedTemplatesTakeOverridesAndKeepTheirOwnReferences) {
    // "Left" in the override names a sibling in this outer template, while "Muzzle" inside Gun
    // still names each gun's own child.
    SceneObject& fort = Build(R"({"layer": 3, "children": [
        {"name": "Left", "template": "Gun"},
        {"name": "Right", "template": "Gun", "components": {"HeavyTurret": {"hp": 20, "friends": ["Left"]}},
         "overrides": {"Muzzle": {"position": [0, 0, 2]}}}]})");
    const auto turrets = fort.GetComponentsInChildren<Turret>();
    ASSERT_EQ(turrets.size(), 2u);
    EXPECT_EQ(turrets[0]->hp, 10);
    EXPECT_EQ(turrets[1]->hp, 20);
    // The override gives only hp and friends, so the mood from Gun remains.
    EXPECT_EQ(turrets[1]->mood, Turret::Mood::Angry);
    EXPECT_EQ(turrets[0]->muzzle->Position().z, 1);
    EXPECT_EQ(turrets[1]->muzzle->Position().z, 2);
    // The layer is set on the fort alone and has to reach down to a grandchild that comes from a
    // nested template.
    EXPECT_EQ(turrets[1]->muzzle->Layer(), 3);
    EXPECT_EQ(turrets[1]->friends.at(0), turrets[0]);
}

TEST_F(TemplateTest, ACloneRefersToItsOwnPartsAndToTheSameOutsiders) {
    Turret& outsider = *Instantiate(Template::Load("Gun")).GetComponent<Turret>();
    Turret& original = *Instantiate(Template::Load("Gun")).GetComponent<Turret>();
    // One reference leads outside the object and one back to itself; a clone must keep the first
    // and redirect the second.
    original.friends = {outsider, original};
    original.hp = 7;
    Turret& clone = *Instantiate(original.Object()).GetComponent<Turret>();
    EXPECT_THAT(clone.friends, testing::ElementsAre(Ref(outsider), Ref(clone)));
    EXPECT_TRUE(clone.muzzle->IsUnder(clone.Object()));

    clone.onFire.Invoke();
    EXPECT_TRUE(clone.muzzle->SendMessageUpwards("Hurt", 1));
    EXPECT_FALSE(clone.Object().SendMessage("Heal"));
    // The clone starts at 7, loses 2 through onFire and 1 through the message, which leaves 4. The
    // original stays at 7, so the copied event calls the clone and not its source.
    EXPECT_EQ(clone.hp, 4);
    EXPECT_EQ(original.hp, 7);
}

TEST_F(TemplateTest, EachCopyOfAStructHeldTwiceKeepsItsOwnKeys) {
    const auto barrels = [](const TwinTurret& turret) {
        return Format("hp {0}, plates {1}, left {2} {3}, right {4} {5}", turret.hp, turret.plates, turret.left.rounds,
                      turret.left.spread, turret.right.rounds, turret.right.spread);
    };
    SceneObject& built =
        Build(R"({"components": {"TwinTurret": {"hp": 5, "leftRounds": 4, "rightRounds": 9, "rightSpread": 0.5}}})");
    const TwinTurret& original = *built.GetComponent<TwinTurret>();
    // Keys that the JSON leaves out keep their member initialisers: leftSpread stays 1, and plates
    // stays 3 because no key describes it.
    EXPECT_EQ(barrels(original), "hp 5, plates 3, left 4 1, right 9 0.5");
    EXPECT_EQ(barrels(*Instantiate(built).GetComponent<TwinTurret>()), barrels(original));

    const Value saved = ToValue(original);
    // Saving has to write the same separate keys that loading reads, or the two barrels would
    // overwrite each other.
    EXPECT_EQ(saved["leftRounds"], 4);
    EXPECT_EQ(saved["rightSpread"], 0.5f);
}

TEST_F(TemplateTest, AFaultNamesTheFileAndThePlaceAndLeavesNothingBehind) {
    // Each case is one member to put into a child object, with the text its error must contain. In
    // the case with "..", the path leads to the parent, which exists but has no Turret. The last
    // member has no value, so it fails as JSON and is reported by line.
    const std::pair<std::string, std::string> cases[] = {
        {R"("colour": 1)", "colour: unknown member"},
        {R"("position": [1, 2])", "position: expected a list of 3"},
        {R"("template": "Nothing")", "no such asset"},
        {R"("components": {"Turet": {}})", "Turet: unknown component"},
        {R"("components": {"Turret": {"hitPoints": 1}})", "Turret.hitPoints: unknown field"},
        {R"("components": {"Turret": {"hp": "many"}})", "Turret.hp: expected Int"},
        {R"("components": {"Turret": {"mood": "Sad"}})", "\"Sad\" is no Mood"},
        {R"("components": {"Turret": {"friends": [".", "Nobody"]}})", "Turret.friends[1]: no such object"},
        {R"("components": {"Turret": {"friends": [".."]}})", "has no Turret"},
        {R"("components": {"Turret": {"shell": "../Gun"}})", "no such template"},
        {R"("components": {"Turret": {"onFire": [{"call": "Heal"}]}})", "has no operation Heal"},
        {R"("overrides": {"Nobody": {}})", "no such object to override"},
        {R"("name": )", "line 1"},
    };
    for (int index = 0; const auto& [member, message] : cases) {
        // A file of its own for each case, so that the message can be checked for the right file
        // name.
        const std::string path = Format("Bad{0}", index++);
        WriteAsset(path + ".json", R"({"children": [{"name": "Inner", )" + member + "}]}");
        const auto namesFault = testing::AllOf(testing::HasSubstr(path + ".json"), testing::HasSubstr(message));
        EXPECT_THAT([&] { Instantiate(Template::Load(path)); }, testing::ThrowsMessage<AssetError>(namesFault));
        // A fault in a child is found after building may have begun; nothing half built may stay
        // in the scene.
        EXPECT_EQ(CountObjects(), 0);
    }
    // A template that contains itself would never finish building, so loading it must already
    // fail.
    WriteAsset("Loop.json", R"({"children": [{"template": "Loop"}]})");
    EXPECT_THROW(Template::Load("Loop"), AssetError);
}

TEST_F(TemplateTest, ANameThatLeavesTheAssetFoldersFindsNothing) {
    WriteAsset("Loot/Base.json", R"({"coins": 5})");
    // The plain names are found, which shows that the failures below come from the path and not
    // from a missing file.
    EXPECT_TRUE(Template::Find("Gun"));
    EXPECT_TRUE(Assets::Find<Loot>("Loot/Base"));
    // Each of these would reach a file that is there.
    for (const std::string& way : {"../assets/"s, "Loot/../"s, (m_folder.Path() / "assets").string() + "/"}) {
        SCOPED_TRACE(way);
        EXPECT_FALSE(Template::Find(way + "Gun"));
        EXPECT_FALSE(Assets::Find<Loot>(way + "Loot/Base"));
        EXPECT_FALSE(Assets::ReadBytes(way + "Gun.json"));
        EXPECT_THAT(Assets::List(way + "Loot"), testing::IsEmpty());
    }
}

TEST_F(TemplateTest, DataAssetsExtendOneAnotherAndAreSharedUntilUnused) {
    WriteAsset("Loot/Base.json", R"({"coins": 5, "title": "Sack"})");
    WriteAsset("Loot/Gold.json", R"({"extends": "Loot/Base", "type": "RareLoot", "coins": 50})");
    Override("Loot/Gold", R"({"coins": 60})");
    Relaunch();
    const Asset<Loot> gold = Assets::Load<Loot>("Loot/Gold");
    // The title comes from Base, which Gold extends. The coins go from 5 in Base to 50 in Gold to
    // 60 in the override.
    EXPECT_EQ(Format("{0} {1} {2}", gold->AssetName(), gold->title, gold->coins), "Gold Sack 60");
    // Asking for the derived type gives the same shared object, which also proves that the "type"
    // key was followed.
    EXPECT_EQ(Assets::Load<RareLoot>("Loot/Gold"), gold);

    // A weak pointer watches the asset without keeping it in use; the handle that Load returned is
    // gone at the end of this statement.
    const std::weak_ptr<Loot> unused = Assets::Load<Loot>("Loot/Base");
    Assets::ReleaseUnused();
    RunFrames(1);
    EXPECT_TRUE(unused.expired());
    // Still the same object, because the handle in gold kept it in use through the release.
    EXPECT_EQ(Assets::Load<Loot>("Loot/Gold"), gold);
}

}  // namespace
}  // namespace engine
