/*
 * Works the kit's toggle, slider, text input, scroll view and carousel as a finger would, and
 * checks their values, their events and where their parts stand. The scroll view and carousel
 * tests that stop the game's time expect movement all the same, so these widgets must run on real
 * time. Gestures differ in the number of frames they take, since the speed at release decides what
 * follows.
 */
#include "engine/core/Time.h"
#include "tests/engine/ui/UiTest.h"

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAre;
using WidgetsTest = UiTest;

TEST_F(WidgetsTest, AToggleReportsChangesOnly) {
    Show(R"({"template": "Templates/UI/Toggle"})");
    std::vector<bool> reports;
    Get<Toggle>("Toggle").ValueChanged().Add([&](bool isOn) { reports.push_back(isOn); });
    Tap(kCenter);
    // The tap has already switched it on, so setting the same value again must not be reported.
    Get<Toggle>("Toggle").SetOn(true);
    EXPECT_THAT(reports, ElementsAre(true));
    EXPECT_TRUE(Named("On").IsActive());
    EXPECT_FALSE(Named("Off").IsActive());
}

TEST_F(WidgetsTest, ASliderFollowsTheFingerWithinItsLimits) {
    Show(
        R"({"template": "Templates/UI/Slider", "components": {"Slider": {"min": 10, "max": 20, "wholeNumbers": true}}})");
    // Five pixels off the centre is a little over 15, which rounds to 15. Fill and knob follow the
    // rounded value, so the knob stands at the centre and not under the finger.
    Press(kCenter + Vec2(5, 0));
    EXPECT_EQ(Get<Slider>("Slider").GetValue(), 15);
    EXPECT_EQ(Get<Image>("Fill").FillAmount(), 0.5f);
    EXPECT_NEAR(Named("Knob").Position().x, kCenter.x, 0.01f);
    DragTo({539, 0});
    EXPECT_EQ(Get<Slider>("Slider").GetValue(), 20);
}

TEST_F(WidgetsTest, ATextInputEditsWholeCharactersWhileFocused) {
    Show(R"({"template": "Templates/UI/TextInput", "components": {"TextInput": {"maxLength": 5}}})");
    std::vector<std::string> ended;
    Get<TextInput>("TextInput").EditEnded().Add([&](const std::string& text) { ended.push_back(text); });
    InputFeed::Type("unheard");
    Tap(kCenter);
    // The line break is dropped and the limit counts characters, not bytes: three for the tag,
    // then two of the accented letters. The tag stays visible as text. Backspace must then take
    // away the whole last letter, although it is two bytes long in UTF-8.
    InputFeed::Type("<b>\nçüé");
    RunFrames(1);
    EXPECT_EQ(Get<Text>("Label").PlainText(), "<b>çü");
    InputFeed::SetKey(Key::Backspace, true);
    RunFrames(1);
    Tap({0, 0});
    EXPECT_THAT(ended, ElementsAre("<b>ç"));
}

class ScrollViewTest : public UiTest {
protected:
    ScrollView& ShowList(int height) {
        // Doubled braces stand for single ones in Format, and {0} takes the row's height in canvas
        // units.
        Show(Format(R"({{"template": "Templates/UI/ScrollView", "overrides": {{"Content": {{"children": [
            {{"name": "Row", "components": {{"Rect": {{"size": [600, {0}]}}}}}}]}}}}}})",
                    height));
        return Get<ScrollView>("ScrollView");
    }
};

TEST_F(ScrollViewTest, GlidesAfterASwipeAndStopsInsideItsContentWhileTheGameIsPaused) {
    Time::SetScale(0);
    ScrollView& view = ShowList(1800);
    EXPECT_EQ(view.NormalizedPosition(), 1);
    Press(kCenter);
    DragTo(kCenter + Vec2(0, 200), 4);
    // Position 1 is the top. A drag of 200 pixels uses up a third of the range, so there are 600
    // pixels to scroll.
    EXPECT_NEAR(view.NormalizedPosition(), 2 / 3.0f, 0.001f);
    Release();
    RunFor(3);
    EXPECT_NEAR(OnScreen("Row").y, OnScreen("ScrollView").y, 0.01f);

    view.SetNormalizedPosition(0.5f);
    // The drag left the pointer 200 pixels above the centre, so it is brought back over the list
    // before the wheel turns.
    InputFeed::MovePointer(kCenter);
    InputFeed::Scroll(1);
    RunFor(1);
    EXPECT_NEAR(view.NormalizedPosition(), 0.6f, 0.05f);
}

TEST_F(ScrollViewTest, ShortContentSpringsBackToTheTop) {
    ShowList(200);
    Press(kCenter);
    DragTo(kCenter - Vec2(0, 200));
    Release();
    // Right after the release the row still hangs below the top, which shows that the list gave
    // way to the drag and then sprang back.
    EXPECT_LT(OnScreen("Row").Max().y, OnScreen("ScrollView").Max().y);
    RunFor(1);
    EXPECT_NEAR(OnScreen("Row").Max().y, OnScreen("ScrollView").Max().y, 0.01f);
}

class CarouselTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Time::SetScale(0);
        Show(R"({"template": "Templates/UI/Carousel"})");
        m_carousel = Get<Carousel>("Carousel");
        for (int page = 0; page < 4; ++page) m_carousel->AddPage(Instantiate(Template::Load("Templates/UI/Card")));
        // Registered here, this handler runs before those that a test adds, so they find the page
        // already noted.
        m_carousel->SelectionChangeEnded().Add([this](int page) { m_settled.push_back(page); });
        RunFrames(2);
    }

    float CenterOf(int page) const { return m_carousel->Pages().at(page)->Position().x; }

    Ref<Carousel> m_carousel;
    std::vector<int> m_settled;
};

TEST_F(CarouselTest, SettlesAfterEveryPageChangeEvenToTheSamePageOrFromItsOwnHandler) {
    m_carousel->ChangePage(0);
    EXPECT_TRUE(m_settled.empty());
    RunFor(1);
    m_carousel->SelectionChangeEnded().Add([this](int page) {
        // The second report leaves two entries and asks for the same page again; the third finds
        // three entries, which ends the chain. Page 99 is held to the last one, 3.
        if (m_settled.size() == 2) m_carousel->ChangePage(page);
    });
    m_carousel->ChangePage(99);
    RunFor(1);
    EXPECT_THAT(m_settled, ElementsAre(0, 3, 3));
    EXPECT_NEAR(CenterOf(3), kCenter.x, 0.01f);
}

TEST_F(CarouselTest, AFlickTurnsThePageAndASlowNudgeDoesNot) {
    // The way is 50 pixels both times: about 1 a frame over 40 frames, about 17 over 3. The slow
    // one settles back on page 0.
    for (const int frames : {40, 3}) {
        Press(kCenter);
        DragTo(kCenter - Vec2(50, 0), frames);
        Release();
        RunFor(1);
    }
    EXPECT_THAT(m_settled, ElementsAre(0, 1));
}

TEST_F(CarouselTest, LosingPagesBringsItToOneThatIsLeft) {
    m_carousel->ChangePage(3);
    // Both pages go before a frame has run, so there is one report, for page 1. A removed page is
    // handed back, and the caller destroys it.
    Destroy(m_carousel->RemovePage(3));
    Destroy(m_carousel->RemovePage(2));
    RunFor(1);
    EXPECT_THAT(m_settled, ElementsAre(1));
    EXPECT_NEAR(CenterOf(1), kCenter.x, 0.01f);
}

}  // namespace
}  // namespace tests
