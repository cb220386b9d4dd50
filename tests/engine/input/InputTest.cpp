/*
 * Feeds raw keys and pointer positions and checks what the game sees of them, frame by frame. Fed
 * changes are read after RunFrames, and the number of frames between them decides which edges are
 * seen.
 */
#include "engine/core/Screen.h"
#include "engine/input/BackKeyShield.h"
#include "engine/input/Input.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using InputTest = tests::EngineTest;

TEST_F(InputTest, ATapWithinOneFrameIsSpreadOverTwo) {
    InputFeed::MovePointer({100, 200});
    InputFeed::SetKey(Key::Pointer, true);
    InputFeed::SetKey(Key::Pointer, false);
    RunFrames(1);
    EXPECT_TRUE(Input::WasPressed(Key::Pointer));
    // The pointer's jump to where the tap lands must not count as a drag.
    EXPECT_EQ(Input::PointerDelta(), Vec2(0));
    RunFrames(1);
    EXPECT_TRUE(Input::WasReleased(Key::Pointer));
    RunFrames(1);
    EXPECT_FALSE(Input::WasReleased(Key::Pointer) || Input::IsHeld(Key::Pointer));
}

TEST_F(InputTest, TheSameShareOfAnyScreenGivesTheSameAxis) {
    for (const int width : {1080, 540, 768}) {
        Screen::SetSize(width, 1000);
        InputFeed::MovePointer({0, 0});
        RunFrames(1);
        InputFeed::MovePointer({width / 4, 0});
        RunFrames(1);
        // A quarter of the width gives 27 whether that is 270, 135 or 192 pixels.
        EXPECT_FLOAT_EQ(Input::Axis("Mouse X"), 27);
    }
}

TEST_F(InputTest, AShieldSwallowsTheBackKeyWhileItStandsAndNothingElse) {
    std::optional<BackKeyShield> shield(std::in_place);
    InputFeed::SetKey(Key::Back, true);
    InputFeed::SetKey(Key::D, true);
    RunFrames(1);
    EXPECT_FALSE(Input::WasPressed(Key::Back));
    EXPECT_EQ(Input::Axis("Horizontal"), 1);

    // Back is let go as the shield goes, so the next press is a fresh one.
    InputFeed::SetKey(Key::Back, false);
    shield.reset();
    RunFrames(1);
    InputFeed::SetKey(Key::Back, true);
    InputFeed::SetKey(Key::Left, true);
    RunFrames(1);
    EXPECT_TRUE(Input::WasPressed(Key::Back));
    // D is still held from the first half.
    EXPECT_EQ(Input::Axis("Horizontal"), 0) << "left and right cancel out";
}

}  // namespace
}  // namespace engine
