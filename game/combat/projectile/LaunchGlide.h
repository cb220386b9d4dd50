#pragma once

#include "engine/Engine.h"

#include <vector>

namespace game {

/// Draws a projectile's visible parts leaving the launcher. A shot flies along the middle of the view, which passes
/// beside or even behind the launcher; this starts the picture of it at the launcher's mouth and eases it onto the line
/// it flies, while the flight and all it hits keep to that line.
class LaunchGlide : public engine::Component {
public:
    /// Puts `parts`, children of this object, at `from` and brings them onto the flight over `seconds`.
    void Begin(Vec3 from, const std::vector<Ref<SceneObject>>& parts, float seconds);

private:
    struct Part {
        Ref<SceneObject> object;
        Vec3 resting;
    };

    void LateUpdate() override;
    void Place(float share) const;

    std::vector<Part> m_parts;
    /// From the flight to where the picture started.
    Vec3 m_offset = engine::kZero;
    float m_seconds = 0;
    float m_elapsed = 0;
};

}  // namespace game
