#pragma once

#include "engine/core/Event.h"
#include "engine/core/Value.h"
#include "platform/ports/VendorError.h"
#include "platform/standins/StandInsConfig.h"

#include <string>
#include <string_view>

namespace platform {

/// What every local stand-in for a vendor shares: recording calls, and answering as "Config/StandIns" says.
class StandIn {
protected:
    explicit StandIn(std::string vendor) : m_vendor(std::move(vendor)) {}
    ~StandIn() = default;

    /// How "Config/StandIns" says this vendor answers that call.
    StandInBehaviour BehaviourOf(std::string_view call) const;
    void Record(std::string_view call, const engine::ValueMap& arguments = {}) const;
    /// Runs `reply` in a later frame, telling it whether to succeed; never, when the vendor is told to stay silent.
    void Answer(std::string_view call, std::function<void(bool succeeded)> reply) const;
    /// Answers a call that ends in success or an error. `onSuccess` runs just before `done`.
    void Complete(std::string_view call, Completion done, engine::Action onSuccess = {}) const;
    /// For a call that answers at once: throws `VendorError` when the vendor is told to fail it.
    void ThrowIfToldToFail(std::string_view call) const;

private:
    std::string m_vendor;
};

}  // namespace platform
