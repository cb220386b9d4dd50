#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// The surface the game is shown on, in pixels from the lower left. The window keeps it up to date.
class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size() { return {Width(), Height()}; }
    static void SetSize(int width, int height);

    /// The part that no notch or system bar covers.
    static Rect SafeArea();
    static void SetSafeInsets(float top, float bottom);
    /// The safe area less the pixels at its top and bottom that the application covers with something drawn over
    /// everything, such as a banner ad: the room of the elements that keep to the safe area.
    static Rect FreeArea();
    static void SetCoveredInsets(float top, float bottom);

    static int RefreshRate();
    static void SetRefreshRate(int framesPerSecond);
};

}  // namespace engine
