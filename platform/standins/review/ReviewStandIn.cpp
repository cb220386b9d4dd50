/*
 * Hands out numbered tickets from RequestReviewFlow, keeps the latest in m_issued, and lets
 * LaunchReviewFlow succeed only with that one.
 */
#include "platform/standins/review/ReviewStandIn.h"

#include "platform/ports/review/ReviewManager.h"
#include "platform/standins/StandIn.h"

namespace platform {

namespace {

class ReviewStandIn final : public ReviewManager, private StandIn {
public:
    ReviewStandIn() : StandIn("review") {}

    void RequestReviewFlow(RequestCompletion done) override {
        Record("RequestReviewFlow");
        Answer("RequestReviewFlow", [this, done = std::move(done)](bool succeeded) {
            if (!succeeded)
                return done(VendorError("the review request failed", Code(ReviewErrorCode::ErrorUnknown)), {});
            // The first ticket is "review-1". A new one replaces the ticket before it, launched or
            // not.
            m_issued = "review-" + std::to_string(++m_tickets);
            done(std::nullopt, PlayReviewInfo{m_issued});
        });
    }

    void LaunchReviewFlow(const PlayReviewInfo& info, Completion done) override {
        Record("LaunchReviewFlow", {{"token", info.token}});
        // The check for an empty token matters because m_issued is empty before the first request
        // and after a launch, and would match it.
        const bool valid = !info.token.empty() && info.token == m_issued;
        // Cleared before the answer, so a launch that fails or brings a wrong token also uses up
        // the issued ticket.
        m_issued.clear();
        Answer("LaunchReviewFlow", [valid, done = std::move(done)](bool succeeded) {
            // A bad ticket is reported ahead of a failure that the answer asks for.
            if (!valid)
                return done(VendorError("the ticket is spent or unknown", Code(ReviewErrorCode::InvalidRequest)));
            if (!succeeded) return done(VendorError("the review failed", Code(ReviewErrorCode::ErrorUnknown)));
            done(std::nullopt);
        });
    }

private:
    static int Code(ReviewErrorCode code) { return static_cast<int>(code); }

    std::string m_issued;
    int m_tickets = 0;
};

}  // namespace

void InstallReviewStandIn() {
    Port<ReviewManager>::Install(std::make_unique<ReviewStandIn>());
}

}  // namespace platform
