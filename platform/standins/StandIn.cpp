#include "platform/standins/StandIn.h"

#include "engine/core/Scheduler.h"
#include "platform/device/OutgoingCalls.h"
#include "platform/standins/StandInsConfig.h"

#include <algorithm>

namespace platform {

namespace {

using Mode = StandInBehaviour::Mode;

constexpr const char* kToldToFail = "the stand-in was told to fail";

}  // namespace

StandInBehaviour StandIn::BehaviourOf(std::string_view call) const {
    // Indexing adds a default entry for a vendor that the asset does not name, so such a vendor
    // answers with success.
    const StandInBehaviour& behaviour = StandInsConfig::Current().vendors[m_vendor];
    // With `only` holding just "Start", a "TrackEvent" call gets the defaults: success after 0.05
    // seconds.
    const bool concerned = behaviour.only.empty() || std::ranges::count(behaviour.only, call) > 0;
    return concerned ? behaviour : StandInBehaviour{};
}

void StandIn::Record(std::string_view call, const engine::ValueMap& arguments) const {
    OutgoingCalls::Record(m_vendor, call, arguments);
}

void StandIn::Answer(std::string_view call, std::function<void(bool succeeded)> reply) const {
    // Read once, when the call is made: a mode changed during the delay does not affect a reply
    // already scheduled.
    const StandInBehaviour behaviour = BehaviourOf(call);
    const Mode mode = behaviour.mode;
    if (mode == Mode::Silent) return;
    engine::Scheduler::After(behaviour.delay, [reply = std::move(reply), mode] { reply(mode == Mode::Answer); },
                             {.timeBase = engine::TimeBase::Real});
}

void StandIn::Complete(std::string_view call, Completion done, engine::Action onSuccess) const {
    Answer(call, [done = std::move(done), onSuccess = std::move(onSuccess)](bool succeeded) {
        // A failure skips `onSuccess`, so state that it would set stays as it was.
        if (!succeeded) return done(VendorError(kToldToFail, 1));
        if (onSuccess) onSuccess();
        done(std::nullopt);
    });
}

void StandIn::ThrowIfToldToFail(std::string_view call) const {
    if (BehaviourOf(call).mode == Mode::Fail) throw VendorError(kToldToFail, 1);
}

}  // namespace platform
