/*
 * Condenses samples into a mean and percentiles with three decimals, working on a sorted copy.
 */
#include "tools/drive/Samples.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace drive {

engine::ValueMap Samples::Summary() const {
    // A single zero stands in for no samples, which keeps the division and the indexing below
    // valid.
    std::vector<double> sorted = m_samples.empty() ? std::vector{0.0} : m_samples;
    std::ranges::sort(sorted);
    const auto rounded = [](double value) { return std::round(value * 1000) / 1000; };
    // The index is rounded down: for ten samples p95 gives 9 * 95 / 100 = 8, the ninth smallest.
    const auto percentile = [&](std::size_t rank) { return rounded(sorted[(sorted.size() - 1) * rank / 100]); };
    return {{"mean", rounded(std::reduce(sorted.begin(), sorted.end()) / static_cast<double>(sorted.size()))},
            {"p50", percentile(50)},
            {"p95", percentile(95)},
            {"p99", percentile(99)},
            {"max", percentile(100)}};
}

}  // namespace drive
