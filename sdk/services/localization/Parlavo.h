#pragma once

#include "sdk/foundation/framework/lifecycle/AsyncSingleton.h"

namespace ZandrelGames::Localization {

/// The SDK's texts in the player's language.
class Parlavo final : public Nubrel::AsyncSingletonBehaviour<Parlavo> {
private:
    void OnInitialize(Nubrel::ResultCallback setResult) override {
        setResult(Nubrel::InitializationResult::Initialized);
    }
};

}  // namespace ZandrelGames::Localization
