#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Geometry.h"

#include <string>

namespace engine {

class Painter;
class Sprite;
class Texture;

/// Immediate-mode drawing, over the world and under the screen canvases. Areas are screen pixels from the TOP left.
class Gui {
public:
    /// Raised once a frame, whether or not the frame is shown. What its handlers draw lasts for that frame.
    static Event<>& Drawing();

    static void DrawTexture(Rect area, Asset<Texture> texture, Color color = kWhite);
    static void DrawSprite(Rect area, Asset<Sprite> sprite, Color color = kWhite);
    /// The text starts at the area's top left corner.
    static void Label(Rect area, std::string text, float fontSize, Color color = kWhite);

private:
    friend class UiSystem;

    static void Record();
    static void Replay(Painter& painter);
};

}  // namespace engine
