#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The player's ears, usually on the camera. The one enabled last hears; while none is enabled, nothing is heard.
class AudioListener : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
