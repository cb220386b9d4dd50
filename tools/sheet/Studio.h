#pragma once

#include "engine/Engine.h"
#include "engine/core/Geometry.h"
#include "engine/window/Display.h"

namespace sheet {

/// Photographs one model or template at a time, lit as in the game and framed to fill the screen.
class Studio {
public:
    Studio();

    /// Replaces the subject and lets it run for `seconds`. Throws `AssetError` when it is missing or invalid.
    void Show(const std::string& path, float seconds);
    /// A yaw of 0 sees the subject's front (+Z).
    engine::Bitmap Photograph(float yaw, float pitch);

private:
    engine::Display m_display;
    Ref<SceneObject> m_set;
    Ref<SceneObject> m_subject;
    engine::Bounds m_bounds;
    std::string m_caption;
    engine::Subscriptions m_subscriptions;
};

}  // namespace sheet
