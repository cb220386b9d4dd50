#pragma once

#include "platform/ports/Port.h"
#include "platform/ports/VendorError.h"

#include <functional>
#include <optional>
#include <string>

namespace platform {

/// Why the store's in-app review could not go on. `VendorError::Code` holds one of these.
enum class ReviewErrorCode {
    NoError = 0,
    ErrorUnknown = 1,
    PlayStoreNotFound = 2,
    NoPlayStoreAppAvailable = 3,
    InvalidRequest = 4,
};

std::string ReviewErrorName(int code);

/// The ticket that one review flow runs on. It is good for one launch only.
struct PlayReviewInfo {
    std::string token;
};

/// The store's in-app review: the player rates the game without leaving it. Both steps answer in a later frame.
class ReviewManager {
public:
    using RequestCompletion =
        std::function<void(const std::optional<VendorError>& error, std::optional<PlayReviewInfo> info)>;

    virtual ~ReviewManager() = default;

    virtual void RequestReviewFlow(RequestCompletion done) = 0;
    /// Without an error it has run; the store never tells whether the player rated.
    virtual void LaunchReviewFlow(const PlayReviewInfo& info, Completion done) = 0;
};

}  // namespace platform
