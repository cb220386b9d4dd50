#pragma once

#include "engine/Engine.h"
#include "engine/core/Geometry.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// A marker that follows one target within its parent's rectangle, and grows with the target's distance.
class TargetIndicatorView : public engine::Component {
public:
    Ref<SceneObject> target;
    Ref<SceneObject> player;
    Ref<engine::Image> indicatorImage;
    Ref<engine::Text> _indicatorText;
    /// Shown while the target is outside the parent's rectangle.
    Ref<SceneObject> _indicatorDirectionImage;
    Color _indicatorImageColor;
    /// It has its full size from this distance on.
    float _distanceLimitScaling = 35;
    /// It is hidden nearer than this.
    float _distanceLimitDissappearing = 15;

    static void Describe(engine::Fields<TargetIndicatorView>& fields);

private:
    void LateUpdate() override;
    void Follow(Vec2 screenPoint);
    float ScaleAt(float distance) const;
};

}  // namespace game
