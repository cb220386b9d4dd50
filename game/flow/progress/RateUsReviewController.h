#pragma once

#include "engine/Engine.h"
#include "platform/ports/review/ReviewManager.h"

#include <optional>

namespace game {

/// Hands a player who rated the game well over to the store's own review, and remembers when that went through.
class RateUsReviewController : public engine::Component {
public:
    static void Describe(engine::Fields<RateUsReviewController>& fields);
    /// The live one; empty before it has started.
    static Ref<RateUsReviewController> Instance();

    /// Asks for a review ticket and launches the review with it. A failure of either step is logged and leaves the
    /// player unrated, so that the game asks again later.
    void TriggerNativeRateUsPopup();
    bool IsRunning() const { return playReviewInfo.has_value() || m_requesting; }

protected:
    void Start() override;

private:
    void Launch(platform::PlayReviewInfo info);
    static void LogFailure(const platform::VendorError& error);

    std::optional<platform::PlayReviewInfo> playReviewInfo;
    bool m_requesting = false;
};

}  // namespace game
