#pragma once

#include "engine/ui/widgets/Scroller.h"

namespace engine {

/// A window on larger content, which glides on after a swipe and springs back from beyond its ends.
class ScrollView : public Scroller {
public:
    ScrollView() : Scroller(Orientation::Vertical) {}

    /// 0 when the content's bottom or left end shows, 1 at its top or right end.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    void StopMovement() { m_velocity = 0; }

    void OnWheel(float notches) override;

protected:
    Range RestingRange() const override { return CoveringRange(); }

private:
    void LateUpdate() override;
};

}  // namespace engine
