#pragma once

#include "sdk/foundation/framework/Singleton.h"
#include "sdk/foundation/framework/lifecycle/Initializable.h"

namespace ZandrelGames::Nubrel {

/// The base of what starts a vendor's SDK that several modules share. It always needs the network.
template <class TBridge>
class SDKBridge : public Initializable, public Singleton<TBridge> {
protected:
    explicit SDKBridge(std::string_view loggerName) : Initializable(loggerName) {}

private:
    bool CheckPreconditions() override { return RequireNetwork(Utilities::LogLevel::Error); }
};

}  // namespace ZandrelGames::Nubrel
