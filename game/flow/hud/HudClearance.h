#pragma once

#include "engine/Engine.h"
#include "engine/core/Geometry.h"

#include <optional>

namespace game {

/// The room that the head-up display's counters and buttons take on screen, which a marker that moves over the view
/// keeps clear of, so that their numbers stay readable; and the edges that a banner covers, so that the marker shows.
class HudClearance {
public:
    /// What those elements show now; an element that is hidden, or faded out, takes no room.
    explicit HudClearance(const std::vector<Ref<SceneObject>>& elements);

    /// Moves the marker the least way that keeps its point on `screen` and what it draws off every element; where no
    /// such place exists, it stays.
    void MoveClear(SceneObject& marker, engine::Rect screen) const;

private:
    bool IsClear(engine::Rect drawn) const;

    std::vector<engine::Rect> m_taken;
};

/// The screen pixels that an object under a screen canvas and those below it draw on; none while it draws nothing.
std::optional<engine::Rect> DrawnRectOf(SceneObject& object);

}  // namespace game
