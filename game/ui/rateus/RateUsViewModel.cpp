/*
 * Turns a tap on a star into a rating. Binding puts the popup back to its unrated look and gives
 * each star its number; `Rate` then lights the stars and decides between review, closing and
 * staying open.
 */
#include "game/ui/rateus/RateUsViewModel.h"

#include "game/flow/progress/RateUsReviewController.h"

namespace ViewModels {
namespace {

constexpr int kTopRating = 5;
constexpr Color kUnlit{0, 0, 0, 0};

/// A star's lit face lies over its empty slot, which stays to be tapped.
void Light(const engine::Button& star, Color color) {
    star.Object().FindChild("Lit")->GetComponent<engine::Image>()->SetColor(color);
}

}  // namespace

void RateUsViewModel::Bind() {
    m_bindings += View()._closeButton->OnClick().Add([this] { Model().Close(); });
    View()._beforeEvaluationText->SetActive(true);
    View()._afterEvaluationText->SetActive(false);
    int rating = 0;
    for (const Ref<engine::Button> star : View()._stars) {
        Light(*star, kUnlit);
        // The count goes up as each handler is made, so the first star keeps 1 and the fifth 5.
        m_bindings += star->OnClick().Add([this, value = ++rating] { Rate(value); });
    }
}

void RateUsViewModel::Rate(int value) {
    if (!View().IsActive()) return;
    View()._beforeEvaluationText->SetActive(false);
    View()._afterEvaluationText->SetActive(true);
    const auto& stars = View()._stars;
    // Rating 3 lights indices 0 to 2; the smaller bound keeps a short list of stars from being
    // overrun.
    for (int star = 0; star < std::min<int>(value, std::ssize(stars)); ++star) Light(*stars[star], engine::kWhite);
    if (value >= Model().PassThreshold) {
        if (const auto review = game::RateUsReviewController::Instance()) review->TriggerNativeRateUsPopup();
    }
    if (value == kTopRating) Model().Close();
}

}  // namespace ViewModels
