#include "sdk/foundation/framework/AdIdUtility.h"

#include "engine/core/Dispatcher.h"
#include "platform/ports/adjust/Adjust.h"

namespace ZandrelGames::Nubrel {

void AdIdUtility::FetchAndDo(std::function<void(const std::string& advertisingId)> callback) {
    // The attribution SDK may answer on a thread of its own; whoever asked reads and writes main-thread state.
    platform::Port<platform::Adjust>::Get().GetAdvertisingId(
        [mainThread = engine::Dispatcher::Main(), callback = std::move(callback)](const std::string& advertisingId) {
            mainThread.Post([callback, advertisingId] { callback(advertisingId); });
        });
}

}  // namespace ZandrelGames::Nubrel
