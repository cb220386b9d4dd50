/*
 * Records drawing calls as strokes and plays them back to a Painter. Record empties the list and
 * raises the Drawing event, whose listeners may add textures, sprites and labels; Replay then runs
 * the strokes in the order they were added. It leaves the list as it is, so it can run again until
 * the next Record.
 */
#include "engine/ui/Gui.h"

#include "engine/core/Screen.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/graphics/Painter.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {

namespace {

struct GuiFrame {
    Event<> drawing;
    std::vector<std::function<void(Painter&)>> strokes;
};

void Add(std::function<void(Painter&)> stroke) {
    PerRun<GuiFrame>::Get().strokes.push_back(std::move(stroke));
}

Rect FromBottom(Rect area) {
    // Flips the vertical axis: on a screen 600 high, an area at y 10 with a height of 50 lands at
    // 540.
    return {area.x, Screen::Size().y - area.y - area.height, area.width, area.height};
}

}  // namespace

Event<>& Gui::Drawing() {
    // The result is not used; the call is there so that the UiSystem exists once somebody asks for
    // the event.
    PerRun<UiSystem>::Get();
    return PerRun<GuiFrame>::Get().drawing;
}

void Gui::DrawTexture(Rect area, Asset<Texture> texture, Color color) {
    if (!texture) return;
    Add([=](Painter& painter) { painter.DrawTexture(FromBottom(area), *texture, color); });
}

void Gui::DrawSprite(Rect area, Asset<Sprite> sprite, Color color) {
    if (!sprite) return;
    Add([=](Painter& painter) {
        // The argument is the scale at which the sprite is shown: 200 wide for a sprite of 100
        // gives 2.
        painter.DrawTexture(FromBottom(area), sprite->TextureAt(area.width / sprite->Size().x), color);
    });
}

void Gui::Label(Rect area, std::string text, float fontSize, Color color) {
    Add([=, text = std::move(text)](Painter& painter) {
        const TextStyle style{.size = fontSize, .minSize = fontSize, .alignment = Alignment::TopLeft, .isRich = false};
        TextLayout(text, style, area.Size()).Draw(painter, FromBottom(area).Min(), color, TextOutline());
    });
}

void Gui::Record() {
    GuiFrame& frame = PerRun<GuiFrame>::Get();
    frame.strokes.clear();
    frame.drawing.RaiseGuarded();
}

void Gui::Replay(Painter& painter) {
    for (const auto& stroke : PerRun<GuiFrame>::Get().strokes) stroke(painter);
}

}  // namespace engine
