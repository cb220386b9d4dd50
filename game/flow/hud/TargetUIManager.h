#pragma once

#include "game/flow/feedback/HitObjectType.h"
#include "game/flow/hud/TargetItemElement.h"
#include "game/flow/utilities/SingletonBehaviour.h"

#include <map>

namespace game {

/// Counts the level's targets, shows a row for each kind, and turns them into the target bonus of a win.
class TargetUIManager : public Utilities::SingletonBehaviour<TargetUIManager> {
public:
    std::map<TargetUIs, Target> targets;
    Template TargetTemplate;
    Ref<SceneObject> Root;

    static void Describe(engine::Fields<TargetUIManager>& fields);
    static TargetUIs hitObjectTypetoTargetUIsType(HitObjectType hitType, bool isEnemy);

    /// Null for a kind that has no record.
    const Target* GetTargetFromHitObjectType(HitObjectType hitType, bool isEnemy) const;
    /// Counts one more target of the level.
    void CreateOrUpdate(HitObjectType hitType, bool isEnemy);
    /// Ignored for a kind that has no row.
    void DestroyTargetCountIncrease(TargetUIs targetType);
    void ResetTargets();
    /// For each row, the percentage destroyed.
    int CalculateEarnedMoneyForWin() const;

    void ShowTargets() { Root->SetActive(true); }
    void HideTargets() { Root->SetActive(false); }

private:
    std::map<TargetUIs, Ref<TargetItemElement>> m_rows;
};

}  // namespace game
