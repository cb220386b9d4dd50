/*
 * Stores the surface size and insets for one run and works out the areas on request, so a change
 * to any of them shows in the next query. `FreeArea` starts from `SafeArea` and takes the covered
 * strips off it.
 */
#include "engine/core/Screen.h"

#include "engine/core/PerRun.h"

namespace engine {
namespace {

struct ScreenState {
    int width = 1;
    int height = 1;
    float topInset = 0;
    float bottomInset = 0;
    float topCovered = 0;
    float bottomCovered = 0;
    int refreshRate = 60;
};

ScreenState& State() {
    return PerRun<ScreenState>::Get();
}

}  // namespace

int Screen::Width() {
    return State().width;
}

int Screen::Height() {
    return State().height;
}

void Screen::SetSize(int width, int height) {
    // A size of 0 by 0 is kept as 1 by 1.
    State().width = std::max(width, 1);
    State().height = std::max(height, 1);
}

Rect Screen::SafeArea() {
    return Rect::FromCorners({0, State().bottomInset}, Size() - Vec2(0, State().topInset));
}

void Screen::SetSafeInsets(float top, float bottom) {
    State().topInset = top;
    State().bottomInset = bottom;
}

Rect Screen::FreeArea() {
    const Rect safe = SafeArea();
    const float bottom = safe.y + State().bottomCovered;
    // Strips that overlap leave an empty area, not a negative one: a safe height of 100 with 70
    // covered above and 60 below gives 60 for both edges.
    const float top = std::max(bottom, safe.Max().y - State().topCovered);
    return Rect::FromCorners({safe.x, bottom}, {safe.Max().x, top});
}

void Screen::SetCoveredInsets(float top, float bottom) {
    State().topCovered = std::max(top, 0.0f);
    State().bottomCovered = std::max(bottom, 0.0f);
}

int Screen::RefreshRate() {
    return State().refreshRate;
}

void Screen::SetRefreshRate(int framesPerSecond) {
    State().refreshRate = framesPerSecond;
}

}  // namespace engine
