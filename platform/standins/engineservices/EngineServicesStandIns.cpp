/*
 * Records the engine's service and analytics calls behind two ports. Both classes pass the same
 * vendor name to StandIn, and neither keeps state of its own. Only Initialize reports back,
 * turning the outcome it gets through Answer into a State for the caller.
 */
#include "platform/ports/engineservices/EngineServices.h"
#include "platform/standins/AnalyticsStandIns.h"
#include "platform/standins/StandIn.h"

namespace platform {

namespace {

using engine::ValueMap;

constexpr const char* kVendor = "engine";

class ServicesStandIn final : public EngineServices, private StandIn {
public:
    ServicesStandIn() : StandIn(kVendor) {}

    void Initialize(const std::string& environment, std::function<void(State)> done) override {
        Record("Initialize", {{"environment", environment}});
        // The callback is invoked without a check, so callers must pass one that is not empty. A
        // failure arrives as Uninitialized, not as an exception.
        Answer("Initialize", [done](bool succeeded) { done(succeeded ? State::Initialized : State::Uninitialized); });
    }

    void SetExternalUserId(const std::string& userId) override { Record("SetExternalUserId", {{"userId", userId}}); }
};

class AnalyticsStandIn final : public EngineAnalytics, private StandIn {
public:
    AnalyticsStandIn() : StandIn(kVendor) {}

    void StandardEvent(const std::string& name, const ValueMap& arguments, const ValueMap& data) override {
        // Both maps end up under the one "parameters" entry, so the record has the same shape as a
        // custom event's and does not show which map a key came from.
        Record("StandardEvent", {{"name", name}, {"parameters", engine::Merged(arguments, data)}});
    }

    void CustomEvent(const std::string& name, const ValueMap& data) override {
        Record("CustomEvent", {{"name", name}, {"parameters", data}});
    }
};

}  // namespace

void InstallEngineServicesStandIns() {
    Port<EngineServices>::Install(std::make_unique<ServicesStandIn>());
    Port<EngineAnalytics>::Install(std::make_unique<AnalyticsStandIn>());
}

}  // namespace platform
