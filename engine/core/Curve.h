#pragma once

#include "engine/core/Math.h"

#include <algorithm>
#include <vector>

namespace engine {

/// A value over time: straight lines between keys in rising order, level before the first and after the last.
/// Authored as [[time, value], ...].
template <class T>
struct Keyed {
    struct Key {
        float time = 0;
        T value{};
    };

    std::vector<Key> keys;

    T Evaluate(float time, const T& withoutKeys = T{}) const {
        if (keys.empty()) return withoutKeys;
        const auto next = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
        if (next == keys.begin()) return next->value;
        const Key& previous = *(next - 1);
        if (next == keys.end()) return previous.value;
        return Lerp(previous.value, next->value, InverseLerp(previous.time, next->time, time));
    }
};

using Curve = Keyed<float>;

}  // namespace engine
