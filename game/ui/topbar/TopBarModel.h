#pragma once

#include "sdk/foundation/framework/Subject.h"

namespace Models {

/// What the head-up display shows. Gameplay and the other screens write it.
class TopBarModel {
public:
    Subject<int> Money{0};
    /// The selected gun's rounds. It colours their count, whose text the guns write.
    Subject<int> Bullet{0};
    Subject<int> Level{0};
    Subject<bool> LevelIndicatorVisible{false};
    Subject<bool> HeadDistanceIndicatorVisible{false};
    /// Shows the settings button and the coin counter.
    Subject<bool> SettingsButtonState{true};
    /// The coin counter is slid open.
    Subject<bool> ShowMoney{true};
    Subject<bool> ShowNoads{false};
    Subject<bool> RightTouchLine{false};
    Subject<bool> LeftTouchLine{false};
    Subject<bool> DamageEffect{false};

    void OpenSettingsPopup();
    /// Only slides the coin counter open or shut.
    void OpenShop();
};

}  // namespace Models
