/*
 * Merges the receiver, the call's name and its arguments into one value and raises it on an event
 * held in per-run state, which `Record` and its watchers both reach through `Recorded`.
 */
#include "platform/device/OutgoingCalls.h"

namespace platform {
namespace {

struct Watchers {
    engine::Event<const engine::Value&> recorded;
};

}  // namespace

void OutgoingCalls::Record(std::string_view to, std::string_view call, const engine::ValueMap& arguments) {
    Recorded().Raise(engine::Merged(engine::ValueMap{{"to", to}, {"call", call}}, arguments));
}

engine::Event<const engine::Value&>& OutgoingCalls::Recorded() {
    return engine::PerRun<Watchers>::Get().recorded;
}

}  // namespace platform
