#pragma once

#include "engine/core/Value.h"
#include "sdk/foundation/framework/lifecycle/InitializationResult.h"

#include <string>

namespace ZandrelGames::SolvaneModule {

/// What a provider is asked for. Enumerations are whole numbers, and lists and records are JSON text.
enum class RemoteType { Boolean, WholeNumber, Fraction, Text };

/// A provider of remote values.
class IRemoteSettingsService : public virtual Nubrel::IService {
public:
    /// None for a key that it cannot answer. Throws when the remote value is not of that type.
    virtual engine::Value GetValue(RemoteType type, const std::string& key) = 0;
};

}  // namespace ZandrelGames::SolvaneModule
