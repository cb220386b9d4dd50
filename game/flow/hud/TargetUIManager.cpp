/*
 * Keeps two maps keyed by kind of target: `targets` with the icons and counts, and `m_rows` with
 * the rows on display. CreateOrUpdate makes a row at a kind's first target, and until then
 * DestroyTargetCountIncrease does nothing for that kind. ResetTargets clears rows and counts for
 * the next level.
 */
#include "game/flow/hud/TargetUIManager.h"

namespace game {
namespace {
constexpr int kBonusPerRow = 100;
}

void TargetUIManager::Describe(engine::Fields<TargetUIManager>& fields) {
    fields.Add("targets", &TargetUIManager::targets);
    fields.Add("TargetTemplate", &TargetUIManager::TargetTemplate);
    fields.Add("Root", &TargetUIManager::Root);
}

TargetUIs TargetUIManager::hitObjectTypetoTargetUIsType(HitObjectType hitType, bool isEnemy) {
    if (isEnemy) return TargetUIs::Enemy;
    // Matches the two enums by the names of their values, so renaming a value in one of them turns
    // its kind into `Empty`, which gets no row.
    return engine::ParseEnum<TargetUIs>(engine::EnumName(hitType)).value_or(TargetUIs::Empty);
}

const Target* TargetUIManager::GetTargetFromHitObjectType(HitObjectType hitType, bool isEnemy) const {
    const auto found = targets.find(hitObjectTypetoTargetUIsType(hitType, isEnemy));
    return found != targets.end() ? &found->second : nullptr;
}

void TargetUIManager::CreateOrUpdate(HitObjectType hitType, bool isEnemy) {
    const TargetUIs kind = hitObjectTypetoTargetUIsType(hitType, isEnemy);
    if (kind == TargetUIs::Empty) return;
    if (!m_rows.contains(kind)) {
        m_rows[kind] = engine::Instantiate(TargetTemplate, Root).GetComponent<TargetItemElement>();
    }
    // Indexing adds a record for a kind that has none yet, with no icon set.
    ++targets[kind].totalCount;
    m_rows[kind]->Show(targets[kind]);
}

void TargetUIManager::DestroyTargetCountIncrease(TargetUIs targetType) {
    if (!m_rows.contains(targetType)) return;
    Target& target = targets[targetType];
    // Capped at the total, so a target reported twice can't lift a row's share above 100 percent.
    target.detroyedCount = std::min(target.detroyedCount + 1, target.totalCount);
    m_rows[targetType]->Show(target);
}

void TargetUIManager::ResetTargets() {
    for (const auto& [kind, row] : std::exchange(m_rows, {})) engine::DestroyImmediate(row->Object());
    // Keeps the icon, which was set up once, and puts both counts back to 0.
    for (auto& [kind, target] : targets) target = {.icon = target.icon};
}

int TargetUIManager::CalculateEarnedMoneyForWin() const {
    int bonus = 0;
    for (const auto& [kind, target] : targets) {
        // Records outlive their rows, so a total of 0 must be passed over before dividing.
        // Multiplying first keeps the integer division useful: 1 of 3 gives 33, and together with
        // a kind at 2 of 2 the bonus is 133.
        if (target.totalCount > 0) bonus += kBonusPerRow * target.detroyedCount / target.totalCount;
    }
    return bonus;
}

}  // namespace game
