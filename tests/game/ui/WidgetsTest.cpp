/*
 * Drives a sound switch, a button and the multiplier bar by calling their handlers directly, then
 * reads back their state, their callbacks and what they show. The switch and the bar come from
 * screen part templates under a fresh canvas, while the button is built from bare objects. Two
 * tests set the time scale to zero, so the movement they wait for has to run on unscaled time.
 */
#include "engine/audio/AudioListener.h"
#include "engine/ui/Ui.h"
#include "game/ui/victory/GamblingController.h"
#include "game/ui/widgets/CustomButtonElement.h"
#include "game/ui/widgets/ModernToggleElement.h"
#include "tests/game/flow/FlowTest.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Spin = Views::GamblingController::Spin;

class WidgetsTest : public FlowTest {
protected:
    template <class T>
    static T& Show(const std::string& part) {
        SceneObject& canvas = Build(R"({"template": "Templates/UI/Canvas"})");
        SceneObject& object = engine::Instantiate(Template::Load("Templates/Screens/Parts/" + part), canvas);
        object.SetActive(true);
        // The result is dereferenced unchecked, so the part must hold a T on itself or below.
        return *object.GetComponentInChildren<T>();
    }
};

TEST_F(WidgetsTest, ASwitchReportsOneChangePerTravelHoweverLongTheFrames) {
    auto& listener = SceneObject::Create("Ears").AddComponent<engine::AudioListener>();
    Time::SetScale(0);
    for (const float duration : {0.3f, 0.001f}) {
        SCOPED_TRACE(duration);
        auto& toggle = Show<Views::ModernToggleElement>("SoundRow");
        toggle.animationDuration = duration;
        // The pass before leaves the listener disabled, which would let the check below succeed
        // without the switch doing anything.
        listener.SetEnabled(true);
        std::vector<bool> changes;
        toggle.Bind(true, [&](bool on) { changes.push_back(on); });

        toggle.OnPointerClick({});
        // The second click falls within the travel and is ignored: had it reversed the switch, the
        // end state would be true. The report waits for the end of the travel, so nothing has
        // arrived yet.
        toggle.OnPointerClick({});
        EXPECT_THAT(changes, IsEmpty());
        RunFor(1);
        EXPECT_THAT(changes, ElementsAre(false));
        EXPECT_FALSE(toggle.State());
        EXPECT_FALSE(listener.IsEnabled());
        EXPECT_EQ(toggle.knob->LocalPosition(), toggle.closed->LocalPosition());

        toggle.OnPointerClick({});
        // The click had started a travel to true. Setting false drops it, so no true is ever
        // reported, yet false is reported again although the state was false already.
        toggle.Set(false);
        RunFor(1);
        EXPECT_THAT(changes, ElementsAre(false, false)) << "setting it cancels the travel, and always reports";
    }
}

TEST_F(WidgetsTest, AGreyedButtonChangesItsLookAndIgnoresClicks) {
    auto& button = SceneObject::Create("Button").AddComponent<Views::CustomButtonElement>();
    button.blackens = {SceneObject::Create("Grey")};
    button.lightens = {SceneObject::Create("Lit")};
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });

    for (const bool interactable : {false, true}) {
        button.SetInteractable(interactable);
        button.OnPointerClick({});
        EXPECT_EQ(clicks, interactable ? 1 : 0);
        EXPECT_EQ(button.lightens[0]->IsActive(), interactable);
        EXPECT_EQ(button.blackens[0]->IsActive(), !interactable);
    }
}

TEST_F(WidgetsTest, TheMultiplierBarPicksTheZoneUnderItsCursor) {
    const std::tuple<float, Spin, float> stops[] = {
        {0, Spin::x2L, 2}, {19.9f, Spin::x2L, 2},  {20, Spin::x25L, 2.5f}, {40, Spin::x3, 3},
        {59, Spin::x3, 3}, {60, Spin::x25R, 2.5f}, {80, Spin::x2R, 2},     {100, Spin::x2R, 2},
    };
    auto& bar = Show<Views::GamblingController>("MultiplierBar");
    for (const auto& [cursor, zone, multiplier] : stops) {
        SCOPED_TRACE(cursor);
        bar.BeginSweep();
        // No frame runs between starting the sweep and stopping it, so the cursor stays exactly
        // where it is put. Zones are 20 wide and own their lower bound: 19.9 is still x2L, 20 is
        // x25L, and 100 belongs to the last zone.
        bar.mainCursor->SetValue(cursor);
        bar.SpinComplete();
        EXPECT_EQ(bar.selectRewardCount, zone);
        EXPECT_EQ(bar.rewardCount, multiplier);

        ASSERT_EQ(bar.rootObject->ChildCount(), 1);
        const auto lit = engine::RectTransform::ScreenRectOf(bar.rootObject->Child(0));
        RunFrames(1);
        // A cursor at 0 or 100 sits on its zone's outer edge, half a width from the centre; 0.6
        // leaves a tenth of a width as slack.
        EXPECT_NEAR(bar.Object().FindDescendant("Cursor")->Position().x, lit.Center().x, lit.Size().x * 0.6f);
    }
}

TEST_F(WidgetsTest, TheMultiplierBarSweepsWhilePausedUntilStoppedAndResetsWhenHidden) {
    auto& bar = Show<Views::GamblingController>("MultiplierBar");
    Time::SetScale(0);
    bar.BeginSweep();
    // One crossing takes speedSpin seconds, so one and a half end at the middle, 50, whichever way
    // the last half runs. That lies in the x3 zone.
    RunFor(1.5f * bar.speedSpin);
    bar.SpinComplete();
    RunFor(0.3f);
    EXPECT_NEAR(bar.mainCursor->GetValue(), 50, 3);
    EXPECT_EQ(bar.rewardCount, 3);

    bar.Object().SetActive(false);
    RunFor(0.3f);
    EXPECT_EQ(bar.rewardCount, 2);
    EXPECT_EQ(bar.rootObject->ChildCount(), 5);
    EXPECT_EQ(bar.x3_img->LocalScale(), engine::kOne);
}

}  // namespace
}  // namespace tests
