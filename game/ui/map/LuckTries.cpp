/*
 * Keeps two saved values, the count of tries and the midnight from which a full count is due.
 * Nothing refills by itself: the count changes only when `Spend` or `RefillIfDue` is called.
 */
#include "game/ui/map/LuckTries.h"

#include "engine/core/Strings.h"
#include "game/flow/progress/Saved.h"

namespace Models {
namespace {

constexpr Saved<int> kCount{"RocketLuckCount", LuckTries::kMax};
/// The ticks of a local midnight.
constexpr Saved<std::string> kRefillDate{"RocketLuckRegenerate"};

DateTime NextMidnight() {
    return DateTime::Today().AddDays(1);
}

/// A date that cannot be read counts as long past.
DateTime RefillDate() {
    const std::string saved = kRefillDate();
    return saved.empty() ? NextMidnight() : DateTime(engine::ParseNumber<std::int64_t>(saved).value_or(0));
}

void Store(int count) {
    kCount.Set(count);
    kRefillDate.Set(std::to_string(NextMidnight().Ticks()));
}

}  // namespace

int LuckTries::Left() {
    return std::clamp(kCount(), 0, kMax);
}

TimeSpan LuckTries::TimeToRefill() {
    return RefillDate() - DateTime::Now();
}

void LuckTries::Spend() {
    Store(std::max(Left() - 1, 0));
}

// A try spent on Monday stores Tuesday 00:00, so the check passes on any date from Tuesday on.
void LuckTries::RefillIfDue() {
    if (Left() < kMax && DateTime::Today() >= RefillDate()) Store(kMax);
}

}  // namespace Models
