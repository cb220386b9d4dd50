#include "sdk/analytics/EventTable.h"

namespace ZandrelGames::MiraboModule {

EventTable::EventTable(std::initializer_list<Row> rows) {
    for (const auto& [eventName, row] : rows) TryAdd(eventName, row);
}

const AnalyticsEvent* EventTable::Find(std::string_view eventName) const {
    const auto found = m_positions.find(eventName);
    return found == m_positions.end() ? nullptr : &m_rows[found->second].second;
}

void EventTable::TryAdd(std::string eventName, AnalyticsEvent row) {
    if (contains(eventName)) return;
    m_positions.emplace(eventName, m_rows.size());
    m_rows.emplace_back(std::move(eventName), std::move(row));
}

}  // namespace ZandrelGames::MiraboModule

namespace engine {

using ZandrelGames::MiraboModule::AnalyticsEvent;
using ZandrelGames::MiraboModule::EventTable;

void Codec<EventTable>::Load(EventTable& target, const Value& value, const LoadContext& context) {
    EventTable table;
    for (const auto& [eventName, row] : value.AsMap()) {
        table.TryAdd(eventName, FromValue<AnalyticsEvent>(row, context.Member(eventName)));
    }
    target = std::move(table);
}

Value Codec<EventTable>::Save(const EventTable& source) {
    ValueMap rows;
    for (const auto& [eventName, row] : source) rows.Set(eventName, ToValue(row));
    return rows;
}

}  // namespace engine
