/*
 * Runs the store review as two chained asynchronous steps: a request that yields a PlayReviewInfo,
 * then a launch that uses it. m_requesting marks the first step and playReviewInfo the second, so
 * IsRunning holds across both and a repeated trigger is ignored.
 */
#include "game/flow/progress/RateUsReviewController.h"

#include "game/flow/progress/PlayerData.h"
#include "game/flow/utilities/Latest.h"

namespace game {

using platform::Port;
using platform::ReviewManager;

void RateUsReviewController::Describe(engine::Fields<RateUsReviewController>& /*fields*/) {}

Ref<RateUsReviewController> RateUsReviewController::Instance() {
    return Latest<RateUsReviewController>::Get();
}

void RateUsReviewController::Start() {
    Latest<RateUsReviewController>::Set(this);
}

void RateUsReviewController::TriggerNativeRateUsPopup() {
    if (IsRunning()) return;
    m_requesting = true;
    const Ref<RateUsReviewController> self = this;
    Port<ReviewManager>::Get().RequestReviewFlow(
        [self](const auto& error, std::optional<platform::PlayReviewInfo> info) {
            if (!self) return;
            // Cleared before the error check, so that a failed request can be tried again. On
            // success Launch fills playReviewInfo within this same callback.
            self->m_requesting = false;
            if (error) return LogFailure(*error);
            self->Launch(std::move(info).value_or(platform::PlayReviewInfo{}));
        });
}

void RateUsReviewController::Launch(platform::PlayReviewInfo info) {
    playReviewInfo = info;
    const Ref<RateUsReviewController> self = this;
    Port<ReviewManager>::Get().LaunchReviewFlow(info, [self](const std::optional<platform::VendorError>& error) {
        // Only this reset needs the component; the result is still logged or stored when it is
        // gone.
        if (self) self->playReviewInfo.reset();
        if (error) return LogFailure(*error);
        Models::PlayerData::RatedUs.Set(true);
    });
}

void RateUsReviewController::LogFailure(const platform::VendorError& error) {
    engine::Log::Error(platform::ReviewErrorName(error.Code()));
}

}  // namespace game
