#pragma once

#include "engine/Engine.h"

namespace ZandrelGames::DataUsageConsent {

/// What the root of the default consent popup carries.
class ConsentPromptViewBase : public engine::Component {
public:
    Action OnPromptDismissed;

    virtual void Initialize() = 0;

protected:
    void NotifyPromptDismissed() {
        if (OnPromptDismissed) OnPromptDismissed();
    }
};

}  // namespace ZandrelGames::DataUsageConsent
