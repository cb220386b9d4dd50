#pragma once

#include "engine/Engine.h"

#include <vector>

/// Each of these gives the empty value of `T` for an empty list.
namespace game::ListExtensions {

template <class T>
T GetLooped(const std::vector<T>& list, int index) {
    return list.empty() ? T{} : list[static_cast<std::size_t>(index) % list.size()];
}

/// Goes through `list` once and then round `loopedList`, or round `list` again when that is empty.
template <class T>
T GetLooped(const std::vector<T>& list, const std::vector<T>& loopedList, int index) {
    const int count = static_cast<int>(list.size());
    if (list.empty() || index < count || loopedList.empty()) return GetLooped(list, index);
    return GetLooped(loopedList, index - count);
}

template <class T>
T Random(const std::vector<T>& list) {
    return list.empty() ? T{} : engine::Random::Pick(list);
}

/// What each table has for `key`, in the tables' order; `fallback` when none has anything.
template <class Key, class T>
std::vector<T> Candidates(const std::vector<std::map<Key, T>>& tables, Key key, const std::vector<T>& fallback) {
    std::vector<T> candidates;
    for (const std::map<Key, T>& table : tables) {
        if (const auto entry = table.find(key); entry != table.end()) candidates.push_back(entry->second);
    }
    return candidates.empty() ? fallback : candidates;
}

}  // namespace game::ListExtensions
