#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// While it is enabled, what the cameras draw on the screen is amplified, green, grainy and vignetted.
class NightVisionEffect : public Component {
public:
    Color color = Color::Hex(0x5CFF6B);
    float gain = 3.2f;
    float grain = 0.12f;
    float vignette = 0.75f;

    static void Describe(Fields<NightVisionEffect>& fields);

    /// The first enabled one; null when there is none.
    static const NightVisionEffect* Active();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
