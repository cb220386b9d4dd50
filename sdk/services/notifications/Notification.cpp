#include "sdk/services/notifications/Notification.h"

#include "engine/core/Json.h"

namespace ZandrelGames::PendraModule {

namespace {

std::string Show(const std::optional<engine::TimeSpan>& interval) {
    return interval ? interval->ToString(R"(d\:hh\:mm\:ss\.fffffff)") : "";
}

}  // namespace

std::string Notification::NotificationEventData::ToJson() const {
    return engine::ToJson(engine::ValueMap{{"Name", Name}, {"Parameters", Parameters}});
}

Notification::NotificationEventData Notification::NotificationEventData::FromJson(std::string_view json) {
    NotificationEventData data;
    const engine::Value document = engine::ParseJson(json);
    if (document.IsNone()) return data;
    const engine::ValueMap& members = document.AsMap();
    data.Name = members["Name"].ToString();
    if (!members["Parameters"].IsNone()) data.Parameters = members["Parameters"].AsMap();
    return data;
}

void Notification::Describe(engine::Fields<Notification>& fields) {
    fields.Add("Id", &Notification::Id);
    fields.Add("Title", &Notification::Title);
    fields.Add("Subtitle", &Notification::Subtitle);
    fields.Add("Body", &Notification::Body);
    fields.Add("SmallIcon", &Notification::SmallIcon);
    fields.Add("LargeIcon", &Notification::LargeIcon);
    fields.Add("ShowInForeground", &Notification::ShowInForeground);
    fields.Add("DeliveryDate", &Notification::DeliveryDate);
    fields.Add("RepeatInterval", &Notification::RepeatInterval);
    fields.Add("DeliveryInterval", &Notification::DeliveryInterval);
    fields.Add("ExtraData", &Notification::ExtraData);
}

std::string Notification::ToString() const {
    return engine::Format(
        "ID: {0}\nTitle: {1}\nSubtitle: {2}\nBody: {3}\nSmallIcon: {4}\nLargeIcon: {5}\nShowInForeground: {6}\n"
        "DeliveryDate: {7}\nRepeatInterval: {8}\nDeliveryInterval: {9}\nExtraData: {10}",
        Id, Title, Subtitle, Body, SmallIcon, LargeIcon, ShowInForeground, DeliveryDate, Show(RepeatInterval),
        Show(DeliveryInterval), ExtraData);
}

}  // namespace ZandrelGames::PendraModule
