/*
 * Starts the Firebase service once its bridge is ready, and sends it events, a user id and
 * consent. Startup asks for the attribution id, applies consent, then sets the state and
 * subscribes to consent changes. Custom and predefined events share one path, which converts the
 * parameters, sends them and logs the result. An event that throws is handed to `WhenInitialized`
 * for one more try.
 */
#include "sdk/analytics/services/FirebaseAnalyticsService.h"

#include "platform/ports/firebase/FirebaseAnalytics.h"
#include "sdk/analytics/MiraboUtility.h"
#include "sdk/analytics/bridges/ZGFirebaseBridge.h"
#include "sdk/analytics/services/AdjustAnalyticsService.h"
#include "sdk/analytics/services/GoogleConsent.h"
#include "sdk/foundation/framework/managers/TimeoutManager.h"
#include "sdk/foundation/logging/Extensions.h"

#include <bit>

namespace ZandrelGames::MiraboModule {

namespace {

using DataUsageConsent::DataUsageConsentManager;
using DataUsageConsent::UserResponse;
using Nubrel::TimeoutManager;
using Utilities::Extensions::Log;

constexpr std::string_view kConsentTemplateId = "diWdt4yLB";

platform::FirebaseAnalytics& Sdk() {
    return platform::Port<platform::FirebaseAnalytics>::Get();
}

/// Empty when the event has no standard parameters and the caller gave no extra ones.
std::string Listing(const ValueMap& standard, const std::optional<ValueMap>& extra) {
    if (standard.empty() && !extra) return {};
    std::string listing = "\nParameters:\n";
    // The two forms show where a parameter came from: a standard level of 3 is listed as "level:
    // 3", an extra one as "[level, 3]".
    for (const auto& [name, value] : standard) listing += Format("{0}: {1}\n", name, value);
    for (const auto& [name, value] : extra.value_or(ValueMap())) listing += Format("[{0}, {1}]\n", name, value);
    return listing;
}

}  // namespace

// Goes straight to the SDK in any state. Unlike an event, a call that throws is neither caught nor
// retried here.
void FirebaseAnalyticsService::SetUserId(Text userId) {
    Sdk().SetUserId(userId);
}

void FirebaseAnalyticsService::SetUserProperty(Text property, Text value) {
    Sdk().SetUserProperty(property, value);
}

void FirebaseAnalyticsService::SendCustom(Text eventName, Extra parameters) {
    if (eventName.empty()) return Logger().Error("EventName is invalid: Empty");
    // The token is what Firebase receives, while the log shows the caller's event name.
    const std::string token = MiraboUtility::GetToken<IFirebaseAnalyticsService>(eventName);
    SendNowOrWhenInitialized({"SendCustom", eventName, token, {}, parameters}, "SendCustom (" + eventName + ")");
}

// The result callback is unused: the outcome goes through `Fail` and `SetState` instead, so a new
// path added here must end in one of them.
void FirebaseAnalyticsService::OnInitialize(ResultCallback) {
    auto& bridge = FirebaseBridge::ZGFirebaseBridge::Instance();
    Logger().DebugFormat("Firebase ready: {0}", bridge.Ready());
    // A time limit is needed only if there is something to wait for. The callback below stops it
    // either way, before looking at the result.
    if (!bridge.Ready()) StartTimeout(TimeoutManager::InitializationContext);
    bridge.WhenReady([this](InitializationResult result) {
        StopTimeout(TimeoutManager::InitializationContext);
        if (result != InitializationResult::Initialized) return Fail(FailureReason::ThirdParty);
        InitializeInternal();
    });
}

void FirebaseAnalyticsService::InitializeInternal() {
    try {
        // Startup doesn't wait for the id, which may come after this method returns or never, so
        // events can go out before a user id is set. The `catch` below covers the callback only if
        // it runs within this call.
        AdjustAnalyticsService::GetAdIdWhenReady([this](const std::string& id) {
            SetUserId(id);
            Logger().Debug("Firebase user id set to: " + id);
        });
        // Consent is applied before the state changes, so that work waiting for `Initialized` runs
        // under the user's current choices.
        SetConsents();
    } catch (const std::exception& error) {
        Log(error, "Error occurred while initializing firebase");
        return Fail(FailureReason::ThirdParty);
    }
    SetState(InitializationResult::Initialized);
    // Reached only on success, so a failed start doesn't follow consent changes. Each change reads
    // and sends all the settings anew.
    DataUsageConsentManager::ConsentUpdated().Add(this, &FirebaseAnalyticsService::SetConsents);
}

void FirebaseAnalyticsService::SetConsents() {
    // Collection has a consent template of its own, apart from the four Google signals below.
    const UserResponse collection = DataUsageConsentManager::GetConsent(kConsentTemplateId);
    Sdk().SetAnalyticsCollectionEnabled(collection == UserResponse::Yes);
    Logger().DebugFormat("Firebase analytics collection enabled: {0}", collection);

    const auto granted = [this](std::string_view type, UserResponse answer) {
        Logger().DebugFormat("Firebase consent for {0}: {1}", type, answer);
        // Any answer but `Yes` is sent as denied; the log line keeps the actual answer.
        return answer == UserResponse::Yes;
    };
    Sdk().SetConsent({
        .analyticsStorage = granted("analytics storage", GoogleConsent::AnalyticsStorage()),
        .adStorage = granted("ad storage", GoogleConsent::AdStorage()),
        .adUserData = granted("ad user data", GoogleConsent::AdUserData()),
        .adPersonalization = granted("ad personalization", GoogleConsent::AdPersonalization()),
    });
}

void FirebaseAnalyticsService::SendPredefined(Text operation, Text event, const ValueMap& standard, Extra extra) {
    // Affects only the name in the warning: "SendAppOpen" stays as it is, while any other
    // operation gets the suffix "Internal". The event name doubles as the token, with no lookup.
    const bool plainName = operation == "SendAppOpen";
    SendNowOrWhenInitialized({operation, event, event, standard, extra},
                             plainName ? operation : operation + "Internal");
}

void FirebaseAnalyticsService::SendNowOrWhenInitialized(const Send& send, Text culprit) {
    try {
        LogEvent(send);
    } catch (const std::exception& error) {
        Logger().Warn(culprit + " produced an exception, sending WhenInitialized", error);
        // Owns a copy of `send`, as it may run long after the caller has returned. It catches the
        // second failure itself, so nothing is thrown into whoever runs it, and there is no third
        // try.
        const auto retry = [this, send] {
            try {
                LogEvent(send);
            } catch (const std::exception& again) {
                Log(again, send.operation + " failed again; the event is dropped");
            }
        };
        WhenInitialized(retry, send.operation);
    }
}

void FirebaseAnalyticsService::LogEvent(const Send& send) const {
    const ValueMap standard = ValidateParameters(send.standard);
    std::optional<ValueMap> extra;
    if (send.extra) extra = ValidateParameters(*send.extra);
    // The lists are joined, not merged: a name in both the standard and the extra parameters is
    // passed twice, standard first.
    platform::FirebaseAnalytics::Parameters parameters(standard.begin(), standard.end());
    if (extra) parameters.insert(parameters.end(), extra->begin(), extra->end());
    Sdk().LogEvent(send.token, parameters);
    // The text is built only when a debug log is available, and only after the SDK call returned
    // without throwing.
    if (const auto log = LogManager::Debug(Logger())) {
        log->Call(Format("{0} ({1}{2})", send.operation, send.eventName, Listing(standard, extra)));
    }
}

// Firebase takes signed integers of 64 bits, doubles and text. An unsigned number keeps its bits and so may turn
// negative.
ValueMap FirebaseAnalyticsService::ValidateParameters(const ValueMap& parameters) const {
    using Kind = Value::Kind;
    ValueMap valid;
    for (const auto& [name, value] : parameters) {
        switch (value.GetKind()) {
            case Kind::Int:
            case Kind::Long: valid.Set(name, value.AsLong()); break;
            case Kind::Float:
            case Kind::Double: valid.Set(name, value.AsDouble()); break;
            case Kind::String: valid.Set(name, value); break;
            case Kind::UInt:
                Logger().Warn("Parameter " + name + " is uint. Casted to int");
                // Keeps the low 32 bits and reads them as signed: 2147483647 stays the same,
                // 3000000000 becomes -1294967296 and 4294967295 becomes -1.
                valid.Set(name, std::int64_t{std::bit_cast<std::int32_t>(static_cast<std::uint32_t>(value.AsLong()))});
                break;
            case Kind::ULong:
                Logger().Warn("Parameter " + name + " is ulong. Casted to long");
                valid.Set(name, std::bit_cast<std::int64_t>(value.AsULong()));
                break;
            default:
                // Drops this parameter alone; the event still goes out with the others.
                Logger().Error("Parameter " + name +
                               " isn't int, float, long, double or string. Thus it won't be sent");
        }
    }
    return valid;
}

}  // namespace ZandrelGames::MiraboModule
