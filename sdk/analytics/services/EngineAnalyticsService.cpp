/*
 * Passes custom and standard events to the engine's analytics port, each wrapped in a closure that
 * `WhenInitialized` receives.
 */
#include "sdk/analytics/services/EngineAnalyticsService.h"

#include "platform/ports/engineservices/EngineServices.h"
#include "sdk/analytics/MiraboUtility.h"

namespace ZandrelGames::MiraboModule {

using Sdk = platform::Port<platform::EngineAnalytics>;

void EngineAnalyticsService::SendCustom(Text eventName, Data parameters) {
    // Captures by value, since the closure may outlive the caller's arguments. The listing is made
    // at the call, the name check when the closure runs.
    const auto send = [this, eventName, parameters, listing = ParametersToString(parameters)] {
        if (eventName.empty()) return Logger().Error("eventName is invalid!");
        Sdk::Get().CustomEvent(MiraboUtility::GetToken<IEngineAnalyticsService>(eventName),
                               parameters.value_or(ValueMap()));
        Logger().Debug("SendCustom\n" + listing);
    };
    WhenInitialized(send, "SendCustom");
}

void EngineAnalyticsService::Send(Text operation, Text event, const ValueMap& arguments, Data data, bool quietly) {
    const auto send = [this, operation, event, arguments, data, quietly, listing = ParametersToString(data)] {
        Sdk::Get().StandardEvent(event, arguments, data.value_or(ValueMap()));
        // `quietly` suppresses just this log line; the event has already gone out.
        if (!quietly) Logger().Debug(operation + ", \n" + listing);
    };
    WhenInitialized(send, operation);
}

}  // namespace ZandrelGames::MiraboModule
