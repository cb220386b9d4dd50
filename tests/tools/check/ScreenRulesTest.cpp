// Holds a small interface to the rule that its registry lists every screen.
#include "app/GameRun.h"
#include "engine/assets/TreeBuilder.h"
#include "tests/support/EngineTest.h"
#include "tools/check/Rules.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Each test builds the same tree of two screens and varies only the registry's list, so a
// difference in the faults comes from that list.
class ScreenRulesTest : public tests::EngineTest {
protected:
    // Registered at each launch, so that the components are known before a test builds its tree
    // from the templates.
    void OnLaunch() override { app::RegisterAllComponents(); }

    /// The faults of an interface with the rate-us and settings popups whose registry lists `listed`.
    static std::vector<std::string> FaultsOf(std::string_view listed) {
        // Doubled braces come out of `Format` as single ones. `listed` goes in as it stands, so it
        // must be a whole JSON array with its brackets and quotes.
        const std::string json = Format(R"({{"name": "Interface", "components": {{"UIModule": {{"viewModels": {0}}}}},
            "children": [{{"name": "Screens", "children": [
              {{"template": "Templates/Screens/RateUs"}}, {{"template": "Templates/Screens/Settings"}}]}}]}})",
                                        listed);
        SceneObject& root = engine::TreeBuilder::Build(
            engine::Template::FromDocument(engine::ParseJson(json), engine::LoadContext("Templates/Interface")));
        check::Report report;
        check::CheckScreens(root, report);
        // Destroyed here because the caller gets only the texts and has no handle to the tree.
        engine::DestroyImmediate(root);
        return report.Faults();
    }
};

TEST_F(ScreenRulesTest, AScreenThatTheRegistryLeavesOutIsReportedWithTheEntryItNeeds) {
    // Settings is in the tree but not in the list. `ElementsAre` with one matcher also demands
    // that this be the only fault, so the listed RateUs must raise none.
    EXPECT_THAT(FaultsOf(R"(["Screens/RateUs"])"),
                ElementsAre(AllOf(HasSubstr("Interface/Screens/Settings has a SettingsViewModel"),
                                  HasSubstr("add \"Screens/Settings\""))));
}

TEST_F(ScreenRulesTest, AnInterfaceThatListsEveryScreenHasNoFault) {
    EXPECT_THAT(FaultsOf(R"(["Screens/RateUs", "Screens/Settings"])"), IsEmpty());
}

}  // namespace
