#pragma once

#include "engine/Engine.h"

namespace game {

/// While the banner ad shows, tells the layout which edge of the screen it covers, so that everything kept to the safe
/// area, the screens' and the head-up display's buttons above all, stands clear of it and no tap meant for them lands
/// on the ad.
class BannerInsets : public engine::Component {
private:
    void LateUpdate() override;
    void OnDisable() override;
};

}  // namespace game
