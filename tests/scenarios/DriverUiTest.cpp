/*
 * Checks how the driver names and lists what is on the screen, first on the gallery scene and then
 * on small templates written by the tests. Each of those templates puts a component registered
 * here under a canvas, and the expected names show what comes from the component's type, its
 * fields and the objects' own names.
 */
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Ui.h"
#include "tests/support/ScenarioTest.h"

namespace tests {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class DriverUiTest : public ScenarioTest {
protected:
    void SetUp() override {
        m_options.scene = "Gallery";
        Launch();
        Do("wait 0.1");
    }
};

class RateUsView : public engine::Component {
public:
    engine::Ref<engine::Button> okButton;
    std::vector<engine::Ref<engine::Button>> rows;

    // The names given here are the keys that the template's JSON fills in, and they come back in
    // the buttons' names.
    static void Describe(engine::Fields<RateUsView>& fields) {
        fields.Add("okButton", &RateUsView::okButton);
        fields.Add("rows", &RateUsView::rows);
    }
};

/// A screen that the driver has never heard of: its view-model alone names it.
class NoticeViewModel : public engine::Component {
public:
    static void Describe(engine::Fields<NoticeViewModel>&) {}
};

TEST_F(DriverUiTest, TapsOnlyWhatAPlayerCouldAndListsOnlyWhatShows) {
    EXPECT_THAT(Listed("texts"), Contains("Field Kit"));
    EXPECT_THAT(Listed("texts"), Not(Contains("Owned"))) << "it is scrolled out of the carousel";
    EXPECT_EQ(m_driver->Execute("tap Widgets/Buy")["ok"], engine::Value(false)) << "it is switched off";

    Do("tap Widgets/Next");
    // The carousel needs time to bring the text into view, so this waits for it.
    Do("until texts=Owned 2");
    Do("tap Widgets/CloseButton");
    // "Widgets" prefixes the button though no screen is listed, so a prefix need not be a listed
    // screen.
    EXPECT_THAT(Listed("buttons"), ElementsAre("Widgets/Open"));
    EXPECT_THAT(Listed("screens"), IsEmpty());
}

TEST_F(DriverUiTest, NamesButtonsAfterTheirScreenAndItsFields) {
    // Registered as "TestedView" yet listed as "RateUs": the screen's name follows the C++ type,
    // not the registered key.
    engine::ComponentRegistry::Instance().AddAs<RateUsView>("TestedView");
    WriteAsset("Templates/Tested.json", R"({"components": {"Canvas": {"sortOrder": 9}}, "children": [
        {"components": {"TestedView": {"okButton": "A", "rows": ["B", "C"]}}, "children": [
            {"template": "Templates/UI/Backdrop"},
            {"components": {"VerticalLayout": {}}, "children": [
                {"name": "A", "template": "Templates/UI/GreenButton"},
                {"name": "B", "template": "Templates/UI/GreenButton", "components": {"Button": {"interactable": false}}},
                {"name": "C", "template": "Templates/UI/GreenButton"},
                {"name": "D", "template": "Templates/UI/GreenButton"}]}]}]})");
    engine::Instantiate(engine::Template::Load("Templates/Tested"));
    EXPECT_THAT(Listed("screens"), ElementsAre("RateUs"));
    // A is named by its field and C by its place in `rows`. B is switched off and left out, yet C
    // keeps index 1. D is in no field, so its object name serves.
    EXPECT_THAT(Listed("buttons"), ElementsAre("RateUs/okButton", "RateUs/rows[1]", "RateUs/D"));
}

TEST_F(DriverUiTest, NamesANewScreenAfterItsViewModel) {
    // Registered before the template that names it is instantiated.
    engine::ComponentRegistry::Instance().Add<NoticeViewModel>();
    WriteAsset("Templates/Notice.json", R"({"components": {"Canvas": {"sortOrder": 9}}, "children": [
        {"components": {"NoticeViewModel": {}}, "children": [
            {"template": "Templates/UI/Backdrop"},
            {"name": "Close", "template": "Templates/UI/GreenButton"}]}]})");
    engine::Instantiate(engine::Template::Load("Templates/Notice"));
    // "NoticeViewModel" gives "Notice", without its ending.
    EXPECT_THAT(Listed("screens"), ElementsAre("Notice"));
    EXPECT_THAT(Listed("buttons"), ElementsAre("Notice/Close"));
}

}  // namespace
}  // namespace tests
