#pragma once

#include "game/ui/framework/UIModule.h"
#include "game/ui/rateus/RateUsModel.h"
#include "game/ui/rateus/RateUsView.h"

namespace ViewModels {

/// Asks the player to rate the game with one to five stars.
class RateUsViewModel : public Vessmer::Core::ViewModel<Views::RateUsView, Models::RateUsModel> {
public:
    /// Lights that many stars. A rating at the threshold goes on to the store's review; five stars also close.
    void Rate(int value);

protected:
    void Bind() override;
};

}  // namespace ViewModels
