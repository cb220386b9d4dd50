/*
 * Closes the popup only while its view allows it; a refused call leaves `CloseAction` in place for
 * the next.
 */
#include "game/ui/rateus/RateUsModel.h"

#include "game/ui/rateus/RateUsViewModel.h"

namespace Models {

void RateUsModel::Close() {
    const auto screen = UIModule::Get<ViewModels::RateUsViewModel>();
    if (screen && screen->View().CanClose()) screen->Close(std::exchange(CloseAction, {}));
}

}  // namespace Models
