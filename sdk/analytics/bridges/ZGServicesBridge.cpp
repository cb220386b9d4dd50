/*
 * Starts the online services from the main dispatcher and reports the outcome through `SetState`
 * or `Fail`, since the answer arrives in a callback after `OnInitialize` has returned. Once they
 * run, the attribution id is passed on as the external user id, whenever the attribution service
 * is initialized.
 */
#include "sdk/analytics/bridges/ZGServicesBridge.h"

#include "engine/core/Dispatcher.h"
#include "sdk/analytics/services/AdjustAnalyticsService.h"
#include "sdk/foundation/logging/Extensions.h"

namespace ZandrelGames::ServicesBridge {

using MiraboModule::AdjustAnalyticsService;
using platform::EngineServices;
using platform::Port;

void ZGServicesBridge::OnInitialize(ResultCallback) {
    engine::Dispatcher::Main().Post([this] { StartServices(); });
}

void ZGServicesBridge::StartServices() {
    // Catches only what the call itself throws; a start that fails later arrives in `OnStarted` as
    // a state.
    try {
        Port<EngineServices>::Get().Initialize("production", [this](EngineServices::State state) { OnStarted(state); });
    } catch (const std::exception& error) {
        Utilities::Extensions::Log(error, "Starting the online services raised an exception.");
        Fail(FailureReason::ThirdParty);
    }
}

void ZGServicesBridge::OnStarted(EngineServices::State state) {
    if (state != EngineServices::State::Initialized) {
        Logger().Error("The online services did not start. State: " + engine::EnumName(state));
        return Fail(FailureReason::ThirdParty);
    }
    Logger().Info("The online services finished starting.");
    SetState(InitializationResult::Initialized);
    AdjustAnalyticsService::Instance().WhenInitialized([] {
        const std::string id = AdjustAnalyticsService::AdjustID();
        // An empty id is not sent, so the services keep the user id they had.
        if (!id.empty()) Port<EngineServices>::Get().SetExternalUserId(id);
    });
}

}  // namespace ZandrelGames::ServicesBridge
