#pragma once

#include "sdk/foundation/framework/lifecycle/ModuleConfig.h"

namespace ZandrelGames::PendraModule {

class PendraConfig : public Nubrel::ModuleConfig {
public:
    /// The hours of the day, both included, between which a notification may first fire.
    float timeRangeStart = 7;
    float timeRangeEnd = 22;

    static void Describe(engine::Fields<PendraConfig>& fields) {
        fields.Extends<ModuleConfig>();
        fields.Add("Enabled", &PendraConfig::Enabled).Remote("notificationsEnabled");
        fields.Add("timeRangeStart", &PendraConfig::timeRangeStart).Remote("notificationTimeRangeStart");
        fields.Add("timeRangeEnd", &PendraConfig::timeRangeEnd).Remote("notificationTimeRangeEnd");
    }

    bool InternetRequired() const override { return false; }
};

}  // namespace ZandrelGames::PendraModule
