#pragma once

#include "game/ui/map/LevelPinView.h"

namespace Views {

/// A pin of the map's page, with the dots that lead to it.
struct PinTrail {
    /// The map's scroll position at which the pin is in view.
    float scroll = 0;
    Ref<SceneObject> highlight;
    Ref<LevelPinView> pinView;
    std::vector<Ref<OnOffIndicator>> indicators;

    static void Describe(engine::Fields<PinTrail>& fields);

    void SetVisible(bool visible) const;
    /// Shows the pin as that level, counted from 1.
    void ShowLevel(int number, bool passed) const;
    void LightDots(bool lit) const;

    /// Leaves a running `ShrinkHighlight` to finish.
    void ShowHighlight() const;
    /// Grows the highlight and keeps it pulsing.
    void PulseHighlight() const;
    void ShrinkHighlight() const;
};

}  // namespace Views
