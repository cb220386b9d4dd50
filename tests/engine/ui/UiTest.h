/*
 * Gives UI tests a canvas built from JSON, lookups by name within it, and a finger made of pointer
 * and key input. The input helpers run frames themselves, so the widgets have already reacted when
 * they return. Lookups go through the canvas shown last and dereference what they find, so a scene
 * must be shown first and the name and component must exist.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/render/Overlay.h"
#include "engine/ui/Ui.h"
#include "tests/support/EngineTest.h"

namespace tests {

/// A canvas on the default screen, 540x960, where a unit is half a pixel and the centre is (270, 480).
class UiTest : public EngineTest {
protected:
    void Show(const std::string& children) {
        m_canvas = Build(R"({"name": "Canvas", "components": {"Canvas": {}}, "children": [)" + children + "]}");
    }

    engine::SceneObject& Named(std::string_view name) const { return *m_canvas->FindDescendant(name); }

    template <class T>
    T& Get(std::string_view name) const {
        return *Named(name).GetComponent<T>();
    }

    engine::Rect OnScreen(std::string_view name) const { return engine::RectTransform::ScreenRectOf(Named(name)); }

    // The pointer moves before the key goes down in the same frame, so the press lands at the new
    // place and not at the old one.
    void Press(engine::Vec2 at) {
        engine::InputFeed::MovePointer(at);
        engine::InputFeed::SetKey(engine::Key::Pointer, true);
        RunFrames(1);
    }

    // The number of frames sets the speed: 200 pixels in 4 frames are 50 a frame. The last step
    // has a fraction of 1 and so ends on the target.
    void DragTo(engine::Vec2 to, int frames = 5) {
        const engine::Vec2 from = engine::Input::PointerPosition();
        for (int frame = 1; frame <= frames; ++frame) {
            engine::InputFeed::MovePointer(engine::Lerp(from, to, static_cast<float>(frame) / frames));
            RunFrames(1);
        }
    }

    void Release() {
        engine::InputFeed::SetKey(engine::Key::Pointer, false);
        RunFrames(1);
    }

    void Tap(engine::Vec2 at) {
        Press(at);
        Release();
    }

    /// The screen pixels that the overlay's triangles span.
    static engine::Rect DrawnBounds() {
        engine::Batch2D batch;
        engine::Overlay::Collect(batch);
        if (batch.Vertices().empty()) return {};
        // Starting from a real vertex keeps the origin out of the bounds.
        engine::Vec2 min = batch.Vertices().front().position;
        engine::Vec2 max = min;
        for (const engine::Vertex2D& vertex : batch.Vertices()) {
            min = glm::min(min, vertex.position);
            max = glm::max(max, vertex.position);
        }
        return engine::Rect::FromCorners(min, max);
    }

    static constexpr engine::Vec2 kCenter{270, 480};

    engine::Ref<engine::SceneObject> m_canvas;
};

// The four numbers are compared as one vector, so small errors add up: 0.06 in each gives 0.12 and
// fails.
MATCHER_P4(IsRect, x, y, width, height, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.width << ", " << arg.height;
    return glm::distance(engine::Vec4(arg.Min(), arg.Size()), engine::Vec4(x, y, width, height)) < 0.1f;
}

}  // namespace tests
