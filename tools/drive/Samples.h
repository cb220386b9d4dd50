#pragma once

#include "engine/core/Value.h"

#include <vector>

namespace drive {

/// Measurements of one thing.
class Samples {
public:
    void Add(double sample) { m_samples.push_back(sample); }
    int Count() const { return static_cast<int>(m_samples.size()); }

    /// {"mean", "p50", "p95", "p99", "max"}, all 0 without samples.
    engine::ValueMap Summary() const;

private:
    std::vector<double> m_samples;
};

}  // namespace drive
