#pragma once

#include "engine/ui/Ui.h"
#include "game/flow/utilities/Latest.h"

namespace Views {

/// A bar that fills towards a box. When it is full the box opens, and the bar empties. It starts a quarter full.
class BoxBar : public engine::Component {
public:
    Ref<engine::Image> Bar;
    /// Shown in place of this object's own image.
    Ref<SceneObject> OpenBox;
    Ref<engine::Text> percentText;
    /// The share of the remaining way that it covers in a second.
    float lerpSpeed = 1;

    static void Describe(engine::Fields<BoxBar>& fields);
    static Ref<BoxBar> bar() { return game::Latest<BoxBar>::Get(); }

    /// Adds that many percent.
    void GetValue(float percent);

protected:
    void Awake() override { game::Latest<BoxBar>::Set(this); }
    void Start() override;

private:
    void Update() override;
    void SetOpen(bool isOpen);

    float m_percent = 0;
    bool m_isOpen = false;
};

}  // namespace Views
