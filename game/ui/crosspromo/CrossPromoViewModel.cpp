/*
 * Connects the promotion cards to their model and holds back the close button of the large win
 * panel. InitializeCrossPromo has the model pick the games, then restarts the routine that hides
 * the button, waits for the panel and brings the button back. Clicks on the cards are forwarded to
 * the model, while closing the panel only deactivates its object.
 */
#include "game/ui/crosspromo/CrossPromoViewModel.h"

#include "game/ui/victory/VictoryViewModel.h"

namespace ViewModels {
namespace {

constexpr float kLargeCloseDelay = 5;

}  // namespace

void CrossPromoViewModel::Describe(engine::Fields<CrossPromoViewModel>& fields) {
    fields.Extends<ViewModelBase>();
    fields.Add("promoSmallWinItems", &CrossPromoViewModel::promoSmallWinItems);
    fields.Add("promoLargeWinItems", &CrossPromoViewModel::promoLargeWinItems);
    fields.Add("promoSmallMapItems", &CrossPromoViewModel::promoSmallMapItems);
    fields.Operation("SmallMapButtonAction", &CrossPromoViewModel::SmallMapButtonAction);
    fields.Operation("SmallWinButtonAction", &CrossPromoViewModel::SmallWinButtonAction);
    fields.Operation("LargeWinButtonAction", &CrossPromoViewModel::LargeWinButtonAction);
    fields.Operation("CloseWinLargePanel", &CrossPromoViewModel::CloseWinLargePanel);
}

void CrossPromoViewModel::InitializeCrossPromo() {
    Model().Initialize();
    // A routine left over from the previous pick would show the button on its own, earlier
    // schedule, so it is stopped before the new one starts.
    m_closeButton.Stop();
    m_closeButton = StartRoutine(ShowLargeCloseButtonLater());
}

engine::Routine CrossPromoViewModel::ShowLargeCloseButtonLater() {
    const auto victory = UIModule::Get<VictoryViewModel>();
    // Kept in the routine across the waits below, during which the panel may go away; hence it is
    // tested again after each wait.
    const Ref<SceneObject> panel = View().contentLargeWin;
    if (!victory || !panel) co_return;
    const Ref<engine::Button> close = victory->View().crossPromoLargeCloseButton;
    close->Object().SetActive(false);
    // Another popup may come first and keep the victory hidden: the delay counts from when the panel is seen.
    co_await engine::Until([panel] { return !panel || panel->IsActive(); });
    co_await engine::RealSeconds(kLargeCloseDelay);
    // The button takes the panel's state at this moment, so it stays hidden if the panel was
    // closed during the five seconds.
    if (panel && close) close->Object().SetActive(panel->IsActive());
}

void CrossPromoViewModel::Bind() {
    Views::CrossPromoView& view = View();
    m_bindings += view.promoSmallWinButton->OnClick().Add(this, &CrossPromoViewModel::SmallWinButtonAction);
    m_bindings += view.promoLargeWinButton->OnClick().Add(this, &CrossPromoViewModel::LargeWinButtonAction);
    m_bindings += view.promoSmallMapButton->OnClick().Add(this, &CrossPromoViewModel::SmallMapButtonAction);
    m_bindings += view.promoLargeWinCloseButton->OnClick().Add(this, &CrossPromoViewModel::CloseWinLargePanel);
}

void CrossPromoViewModel::CloseWinLargePanel() {
    if (View().contentLargeWin) View().contentLargeWin->SetActive(false);
}

}  // namespace ViewModels
