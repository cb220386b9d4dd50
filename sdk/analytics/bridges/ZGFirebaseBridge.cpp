/*
 * Starts Firebase by checking its dependencies, then connects Crashlytics to the player's consent
 * and to the attribution id. Control runs through callbacks: the check answers
 * `OnDependenciesChecked`, which marks the bridge initialized before it asks for consent and for
 * the id. Those two waits do not depend on each other, so either may finish first. A bad status or
 * an exception ends in `Fail`, and Crashlytics is then not touched from here.
 */
#include "sdk/analytics/bridges/ZGFirebaseBridge.h"

#include "sdk/analytics/services/AdjustAnalyticsService.h"
#include "sdk/foundation/logging/Extensions.h"
#include "sdk/services/consent/DataUsageConsentManager.h"

namespace ZandrelGames::FirebaseBridge {

using DataUsageConsent::DataUsageConsentManager;
using platform::Crashlytics;
using platform::FirebaseApp;
using platform::Port;

namespace {
constexpr std::string_view kCrashReportTemplateId = "cE0B0wy4Z";
}

void ZGFirebaseBridge::OnInitialize(ResultCallback) {
    try {
        Port<FirebaseApp>::Get().CheckAndFixDependencies([this](auto status) { OnDependenciesChecked(status); });
    } catch (const std::exception& error) {
        Utilities::Extensions::Log(error, "Failed to initialize Firebase SDK.");
        Fail(FailureReason::ThirdParty);
    }
}

void ZGFirebaseBridge::OnDependenciesChecked(FirebaseApp::DependencyStatus status) {
    if (status != FirebaseApp::DependencyStatus::Available) {
        Logger().Error("Firebase app init result: " + engine::EnumName(status));
        return Fail(FailureReason::ThirdParty);
    }
    Logger().Info("Firebase app initialization completed.");
    SetState(InitializationResult::Initialized);
    SetCrashlyticsConsents();
    SetCrashlyticsUserId();
}

void ZGFirebaseBridge::SetCrashlyticsConsents() {
    // The first answer is applied by hand once consent is ready; the subscription after it covers
    // later changes only.
    DataUsageConsentManager::Instance().WhenReady([this](InitializationResult) {
        ApplyCrashlyticsConsent();
        DataUsageConsentManager::ConsentUpdated().Add(this, &ZGFirebaseBridge::ApplyCrashlyticsConsent);
    });
}

void ZGFirebaseBridge::ApplyCrashlyticsConsent() {
    const auto answer = DataUsageConsentManager::GetConsent(kCrashReportTemplateId);
    // Only a `Yes` turns collection on. Every other response turns it off, so an undecided player
    // sends no reports.
    Port<Crashlytics>::Get().SetCollectionEnabled(answer == DataUsageConsent::UserResponse::Yes);
    Logger().Debug("Crashlytics collection enabled: " + engine::EnumName(answer));
}

void ZGFirebaseBridge::SetCrashlyticsUserId() {
    MiraboModule::AdjustAnalyticsService::GetAdIdWhenReady([this](const std::string& id) {
        Port<Crashlytics>::Get().SetUserId(id);
        Logger().Debug("Crashlytics user ID: " + id);
    });
}

}  // namespace ZandrelGames::FirebaseBridge
