/*
 * Turns the number of a review failure into the name of its enumerator.
 */
#include "platform/ports/review/ReviewManager.h"

namespace platform {

std::string ReviewErrorName(int code) {
    switch (static_cast<ReviewErrorCode>(code)) {
        case ReviewErrorCode::NoError: return "NoError";
        case ReviewErrorCode::ErrorUnknown: return "ErrorUnknown";
        case ReviewErrorCode::PlayStoreNotFound: return "PlayStoreNotFound";
        case ReviewErrorCode::NoPlayStoreAppAvailable: return "NoPlayStoreAppAvailable";
        case ReviewErrorCode::InvalidRequest: return "InvalidRequest";
    }
    // Reached by a code outside the enum, such as 7: the cast takes any int, and no case matches.
    return "ErrorUnknown";
}

}  // namespace platform
