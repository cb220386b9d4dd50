#pragma once

#include "sdk/services/consent/DataUsageConsentManager.h"

/// Google's consent signals, each as the IAB TCF purposes that it stands for.
namespace ZandrelGames::MiraboModule::GoogleConsent {

inline constexpr int kVendorId = 755;

inline DataUsageConsent::UserResponse For(const std::vector<int>& purposeIds) {
    return DataUsageConsent::DataUsageConsentManager::GetConsent(kVendorId, purposeIds);
}

inline DataUsageConsent::UserResponse AnalyticsStorage() {
    return For({9, 10});
}

inline DataUsageConsent::UserResponse AdStorage() {
    return For({1});
}

inline DataUsageConsent::UserResponse AdUserData() {
    return For({1, 7});
}

inline DataUsageConsent::UserResponse AdPersonalization() {
    return For({3, 4});
}

}  // namespace ZandrelGames::MiraboModule::GoogleConsent
