#include "sdk/analytics/MiraboConfig.h"

namespace ZandrelGames::MiraboModule {

void EventFamily::Describe(engine::Fields<EventFamily>& fields) {
    fields.Add("names", &EventFamily::names);
    fields.Add("numbers", &EventFamily::numbers);
    fields.Add("upTo", &EventFamily::upTo);
}

std::vector<std::string> EventFamily::Expand() const {
    if (numbers.empty() && upTo < 1) return names;
    std::vector<std::string> expanded;
    for (const std::string& name : names) {
        for (const int number : numbers) expanded.push_back(engine::Format(name, number));
        for (int number = 1; number <= upTo; ++number) expanded.push_back(engine::Format(name, number));
    }
    return expanded;
}

void MiraboConfig::Describe(engine::Fields<MiraboConfig>& fields) {
    fields.Extends<ModuleConfig>();
    fields.Add("Enabled", &MiraboConfig::Enabled);
    fields.Add("events", &MiraboConfig::events);
    fields.Add("eventFamilies", &MiraboConfig::eventFamilies);
    fields.Add("DefaultECPMEventTag", &MiraboConfig::DefaultECPMEventTag);
    fields.Add("DefaultECPMEventFormatter", &MiraboConfig::DefaultECPMEventFormatter);
    fields.Add("DefaultCumulativeRevenueEventTag", &MiraboConfig::DefaultCumulativeRevenueEventTag);
    fields.Add("DefaultCumulativeRevenueEventFormatter", &MiraboConfig::DefaultCumulativeRevenueEventFormatter);
    fields.Add("DefaultCumulativeRevenueCountEventTag", &MiraboConfig::DefaultCumulativeRevenueCountEventTag);
    fields.Add("DefaultCumulativeRevenueCountEventFormatter",
               &MiraboConfig::DefaultCumulativeRevenueCountEventFormatter);
    fields.Add("DefaultLevelEventTag", &MiraboConfig::DefaultLevelEventTag);
    fields.Add("DefaultLevelEventFormatter", &MiraboConfig::DefaultLevelEventFormatter);
    fields.Add("DefaultAdImpressionEventTag", &MiraboConfig::DefaultAdImpressionEventTag);
}

void MiraboConfig::OnLoaded(const engine::LoadContext&) {
    for (const EventFamily& family : eventFamilies) {
        for (const std::string& name : family.Expand()) events.TryAdd(name, AnalyticsEvent{name, name});
    }
}

EventProblems MiraboConfig::ValidateEvents() const {
    EventProblems problems;
    for (const auto& [key, row] : events) row.Validate(key, problems);
    return problems;
}

}  // namespace ZandrelGames::MiraboModule
