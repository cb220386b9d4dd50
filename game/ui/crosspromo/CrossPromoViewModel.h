#pragma once

#include "game/ui/crosspromo/CrossPromoModel.h"
#include "game/ui/crosspromo/CrossPromoView.h"
#include "game/ui/framework/UIModule.h"

namespace ViewModels {

/// The cards that promote the publisher's other games on the map and the victory screen.
class CrossPromoViewModel : public Vessmer::Core::ViewModel<Views::CrossPromoView, Models::CrossPromoModel> {
public:
    Models::PromoList promoSmallWinItems;
    Models::PromoList promoLargeWinItems;
    Models::PromoList promoSmallMapItems;

    static void Describe(engine::Fields<CrossPromoViewModel>& fields);

    /// Picks the cards for the coming screens.
    void InitializeCrossPromo();

    // For the cards' buttons.
    void SmallMapButtonAction() { Model().SmallMapPromoClickAction(); }
    void SmallWinButtonAction() { Model().SmallWinPromoClickAction(); }
    void LargeWinButtonAction() { Model().LargeWinPromoClickAction(); }
    void CloseWinLargePanel();

protected:
    void Bind() override;

private:
    engine::Routine ShowLargeCloseButtonLater();

    engine::RoutineHandle m_closeButton;
};

}  // namespace ViewModels
