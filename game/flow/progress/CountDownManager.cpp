#include "game/flow/progress/CountDownManager.h"

#include "engine/ui/text/Text.h"
#include "game/flow/progress/PlayerData.h"

namespace Managers {
namespace {

constexpr TimeSpan kLastSecondOfDay(23, 59, 59);

/// Until the end of the stored day or, once that has passed, of the next.
TimeSpan TimeLeft() {
    const std::optional<DateTime> day = Models::PlayerData::DecodeDate(Models::PlayerData::LastPlayDate());
    if (!day) return {};
    TimeSpan left = day->Date() + kLastSecondOfDay - DateTime::Now();
    if (left <= TimeSpan()) left = left + TimeSpan::FromDays(1);
    return std::max(left, TimeSpan());
}

}  // namespace

void CountDownManager::Describe(engine::Fields<CountDownManager>& fields) {
    fields.Add("countDownText", &CountDownManager::countDownText);
}

void CountDownManager::Update() {
    const TimeSpan left = TimeLeft();
    countDownText->SetText(Format("{0:D2}:{1:D2}:{2:D2}", left.Hours(), left.Minutes(), left.Seconds()));
}

}  // namespace Managers
