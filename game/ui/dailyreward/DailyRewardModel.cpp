#include "game/ui/dailyreward/DailyRewardModel.h"

#include "game/flow/progress/PlayerData.h"

namespace Models {
namespace {

void StartCycle(DateTime now) {
    PlayerData::FirstPlayDate.Set(PlayerData::EncodeDate(now));
    PlayerData::LastPlayDate.Set(PlayerData::EncodeDate(now));
    PlayerData::IsFirstDay.Set(false);
}

void CountNewDay(DateTime now) {
    PlayerData::LastPlayDate.Set(PlayerData::EncodeDate(now));
    PlayerData::IsTodayRewardTaken.Set(false);
}

/// Brings the saved cycle up to that moment, and returns its day.
int AdvanceCycle(DateTime now) {
    const std::optional<DateTime> first = PlayerData::DecodeDate(PlayerData::FirstPlayDate());
    const std::optional<DateTime> last = PlayerData::DecodeDate(PlayerData::LastPlayDate());
    if (PlayerData::IsFirstDay() || !first || !last) {
        // A gift that is taken stays taken: nothing says that a day has passed.
        StartCycle(now);
        return 1;
    }

    const int sinceFirst = (now - *first).Days();
    const int sinceLast = (now - *last).Days();
    if (sinceFirst >= DailyRewardModel::kCycleDays || sinceLast > 1) {
        engine::Log::Info("Daily reward reset");
        StartCycle(now);
        CountNewDay(now);
        return 1;
    }
    if (sinceFirst < 0) return sinceFirst + 1;
    if (sinceLast == 1) CountNewDay(now);
    // A clock set back does not bring back a day that is over.
    return std::max(sinceFirst, (*last - *first).Days()) + 1;
}

}  // namespace

DailyRewardModel::DailyRewardModel() : m_playedDay(AdvanceCycle(DateTime::Now())) {}

bool DailyRewardModel::CanTake() const {
    return m_playedDay >= 1 && !PlayerData::IsTodayRewardTaken();
}

}  // namespace Models
