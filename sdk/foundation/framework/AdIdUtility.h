#pragma once

#include <functional>
#include <string>

namespace ZandrelGames::Nubrel {

class AdIdUtility {
public:
    /// Asks the attribution service for the device's advertising id, which is empty when it is unavailable. The answer
    /// comes on the main thread, in a later frame.
    static void FetchAndDo(std::function<void(const std::string& advertisingId)> callback);
};

}  // namespace ZandrelGames::Nubrel
