#pragma once

#include "engine/assets/Codec.h"
#include "sdk/analytics/AnalyticsEvent.h"

#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ZandrelGames::MiraboModule {

/// The event table: its rows in the order they were written, found by event name.
class EventTable {
public:
    using Row = std::pair<std::string, AnalyticsEvent>;

    EventTable() = default;
    EventTable(std::initializer_list<Row> rows);

    /// None when the name has no row.
    const AnalyticsEvent* Find(std::string_view eventName) const;
    bool contains(std::string_view eventName) const { return Find(eventName) != nullptr; }
    /// Adds the row at the end, unless the name has one already.
    void TryAdd(std::string eventName, AnalyticsEvent row);

    auto begin() const { return m_rows.begin(); }
    auto end() const { return m_rows.end(); }
    std::size_t size() const { return m_rows.size(); }

private:
    std::vector<Row> m_rows;
    std::map<std::string, std::size_t, std::less<>> m_positions;
};

}  // namespace ZandrelGames::MiraboModule

/// An object of rows by event name, read in its order.
template <>
struct engine::Codec<ZandrelGames::MiraboModule::EventTable> {
    static void Load(ZandrelGames::MiraboModule::EventTable& target, const Value& value, const LoadContext& context);
    static Value Save(const ZandrelGames::MiraboModule::EventTable& source);
};
