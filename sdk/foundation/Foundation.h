// The foundation's everyday vocabulary, for the SDK's modules. The foundation's own code includes what it needs.
#pragma once

#include "engine/Engine.h"
#include "sdk/foundation/framework/SingletonBehaviour.h"
#include "sdk/foundation/framework/lifecycle/Module.h"
#include "sdk/foundation/framework/lifecycle/SDKBridge.h"
#include "sdk/foundation/framework/lifecycle/Service.h"
#include "sdk/foundation/logging/LogManager.h"

namespace ZandrelGames {

using Nubrel::FailureReason;
using Nubrel::IAsyncInitialize;
using Nubrel::InitializationResult;
using Nubrel::IService;
using Nubrel::Module;
using Nubrel::ModuleConfig;
using Nubrel::ResultCallback;
using Nubrel::SDKBridge;
using Nubrel::Service;
using Nubrel::ZGUtility;
using Utilities::ILog;
using Utilities::LogManager;

}  // namespace ZandrelGames
