#include "sdk/foundation/framework/AdIdUtility.h"

#include "platform/ports/adjust/Adjust.h"

namespace ZandrelGames::Nubrel {

void AdIdUtility::FetchAndDo(std::function<void(const std::string& advertisingId)> callback) {
    platform::Port<platform::Adjust>::Get().GetAdvertisingId(std::move(callback));
}

}  // namespace ZandrelGames::Nubrel
