// Holds small levels to the level rules: what a player could not see or reach from a cover is a fault.
#include "app/GameRun.h"
#include "engine/assets/TreeBuilder.h"
#include "tests/support/EngineTest.h"
#include "tools/check/Rules.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Two waves on open dunes: the second stands behind a crest of the region's ground, which no area levels. A walk on
/// from the last cover ends in the trigger that loses the level.
constexpr std::string_view kUnlevelled = R"({
  "template": "Templates/Regions/Dunes",
  "components": {"EnemyController": {"enemyPosList": ["Wave1", "Wave2"]}},
  "children": [
    {"template": "Templates/Covers/Path", "children": [
      {"template": "Templates/Covers/Pass"},
      {"template": "Templates/Covers/Stand", "position": [0, 0, 10]},
      {"template": "Templates/Covers/Crouch", "position": [2, 0, 30]},
      {"name": "End", "template": "Templates/Covers/Pass", "position": [2, 0, 33], "children": [
        {"template": "Templates/Covers/EndOfLine"}
      ]}
    ]},
    {"name": "Wave1", "position": [0, 0, 45], "children": [{"template": "Templates/Spawners/Rifleman"}]},
    {"name": "Wave2", "position": [2, 0, 70], "children": [{"template": "Templates/Spawners/Rifleman"}]}
  ]
})";

class LevelRulesTest : public tests::EngineTest {
protected:
    void OnLaunch() override { app::RegisterAllComponents(); }

    /// The faults of a level written in place, with `overrides` laid over it.
    static std::vector<std::string> FaultsOf(std::string_view overrides) {
        const engine::Value level = engine::Merged(engine::ParseJson(kUnlevelled),
                                                   engine::ValueMap{{"overrides", engine::ParseJson(overrides)}});
        SceneObject& root =
            engine::TreeBuilder::Build(engine::Template::FromDocument(level, engine::LoadContext("Levels/Field")));
        check::Report report;
        check::CheckLevel(root, report);
        engine::DestroyImmediate(root);
        return report.Faults();
    }
};

TEST_F(LevelRulesTest, ASoldierBehindACrestOfTheGroundIsReported) {
    EXPECT_THAT(FaultsOf("{}"), ElementsAre(AllOf(HasSubstr("Wave2/Rifleman is hidden from Dunes/Path/Crouch"),
                                                  HasSubstr("by the ground"))));
}

TEST_F(LevelRulesTest, ASoldierBehindAScatteredRockIsReported) {
    // The field is level, but the region's rocks may stand on it too.
    EXPECT_THAT(FaultsOf(R"({"Ground": {"components": {"Terrain": {"areas": [{"at": [0, 40], "size": [40, 90]}]}}},
                           "Rocks": {"components": {"Scatter": {"clearance": null}}}})"),
                Contains(HasSubstr("is hidden from Dunes/Path/Crouch by what Dunes/Rocks strews at")));
}

TEST_F(LevelRulesTest, AFieldLevelledFromTheCoversToTheWavesHasNoFault) {
    EXPECT_THAT(FaultsOf(R"({"Ground": {"components": {"Terrain": {"areas": [{"at": [0, 40], "size": [40, 90]}]}}}})"),
                IsEmpty());
}

/// What a walk on from the last cover would meet at the end of the path, and what the check says of it.
struct PathEnd {
    const char* layout;
    const char* fault;
};

TEST_F(LevelRulesTest, APathWhoseWalkOnFromTheLastCoverDoesNotEndInTheTriggerIsReported) {
    constexpr std::array kEnds{
        PathEnd{R"({"End": {"components": {"Cover": {"CoverStop": true}}}})",
                "Dunes/Path/End ends the path, so it must be a passing cover"},
        PathEnd{R"({"EndOfLine": {"position": [0, 0, 4]}})", "Dunes/Path/End ends the path outside the EndOfLine"},
        PathEnd{R"({"EndOfLine": {"components": {"EndOfLine": null}}})", "needs one EndOfLine, at the end of the path"},
        PathEnd{R"({"EndOfLine": {"components": {"BoxCollider": {"isTrigger": false}}}})",
                "Dunes/Path/End/EndOfLine needs a trigger box"},
    };
    const char* levelled = R"("Ground": {"components": {"Terrain": {"areas": [{"at": [0, 40], "size": [40, 90]}]}}})";
    for (const PathEnd& end : kEnds) {
        SCOPED_TRACE(end.layout);
        const std::string layout = std::string(end.layout).insert(1, std::string(levelled) + ", ");
        EXPECT_THAT(FaultsOf(layout), Contains(HasSubstr(end.fault)));
    }
}

}  // namespace
