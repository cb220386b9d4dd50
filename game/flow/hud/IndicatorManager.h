#pragma once

#include "game/flow/utilities/SingletonBehaviour.h"

namespace engine {
class Camera;
}

namespace game {

class HudClearance;

/// In cover and in the aim, keeps an arrow over each enemy, or at the screen's edge nearest to him, and moves it aside
/// where it would cover a counter or a button.
class IndicatorManager : public Utilities::SingletonBehaviour<IndicatorManager> {
public:
    /// The scene's main camera when not set.
    Ref<engine::Camera> mainCamera;
    /// Points along its right axis.
    Template ArrowTemplate;
    Ref<SceneObject> Root;
    /// The counters and buttons of the head-up display, which an arrow moves aside for rather than cover.
    std::vector<Ref<SceneObject>> keepClearOf;
    float overheadOffset = 2.5f;
    /// Asks for the arrows to be dealt out anew.
    bool listReset = false;
    /// While set, there are no arrows.
    bool added = false;

    static void Describe(engine::Fields<IndicatorManager>& fields);

private:
    struct Marker {
        Ref<SceneObject> enemy;
        Ref<SceneObject> arrow;
    };

    void LateUpdate() override;
    void DealArrows(const std::vector<Ref<SceneObject>>& enemies);
    void RecycleArrows();
    void Place(const Marker& marker, const engine::Camera& camera, const HudClearance& clearance) const;

    std::vector<Marker> m_markers;
};

}  // namespace game
