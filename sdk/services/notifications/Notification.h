#pragma once

#include "engine/assets/Describe.h"

#include <optional>
#include <string>

namespace ZandrelGames::PendraModule {

struct Notification {
    /// What `ExtraData` holds, as JSON, for a tap to be sent to analytics.
    struct NotificationEventData {
        std::string Name;
        engine::ValueMap Parameters;

        std::string ToJson() const;
        /// Throws `ValueError` for text that is no such JSON.
        static NotificationEventData FromJson(std::string_view json);
    };

    static constexpr std::string_view kStoredName = "ZandrelGames.PendraModule.Notification";

    int Id = 0;
    std::string Title;
    std::string Subtitle;
    std::string Body;
    std::string SmallIcon;
    std::string LargeIcon;
    bool ShowInForeground = false;
    /// In local time. Scheduling overwrites it when there is a `DeliveryInterval`.
    engine::DateTime DeliveryDate;
    std::optional<engine::TimeSpan> RepeatInterval;
    /// The delay from the moment of scheduling.
    std::optional<engine::TimeSpan> DeliveryInterval;
    /// Handed back when it is received or tapped.
    std::string ExtraData;

    static void Describe(engine::Fields<Notification>& fields);

    [[deprecated("Use DeliveryInterval instead")]] void SetDeliveryDelay(engine::TimeSpan interval) {
        DeliveryInterval = interval;
    }
    [[deprecated("Use DeliveryDate instead")]] void SetDeliveryDate(engine::DateTime date) { DeliveryDate = date; }
    [[deprecated("Use RepeatInterval instead")]] void SetRepeatInterval(engine::TimeSpan interval) {
        RepeatInterval = interval;
    }

    /// One line a field.
    std::string ToString() const;
};

}  // namespace ZandrelGames::PendraModule
