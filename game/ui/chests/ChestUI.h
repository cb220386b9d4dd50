#pragma once

#include "engine/ui/Ui.h"
#include "game/flow/utilities/Latest.h"

namespace Views {

/// Chests to open, one for each key. Their coins go to a saved total of its own, not to the player's purse.
class ChestUI : public engine::Component {
public:
    std::vector<Ref<SceneObject>> keyList;
    std::vector<Ref<engine::Button>> chestButList;
    /// What each chest holds, which is drawn at the start.
    std::vector<Ref<engine::Text>> coinQuantities;
    /// The coins still to be counted, and the total so far.
    Ref<engine::Text> winCoinTx;
    Ref<engine::Text> totCoinTx;
    /// Shown after the last key, the first and then the second.
    Ref<SceneObject> starImg;
    Ref<SceneObject> contBtn;

    static void Describe(engine::Fields<ChestUI>& fields);
    static Ref<ChestUI> chestUI() { return game::Latest<ChestUI>::Get(); }

    /// Wins the amount in that label for a key, if one is left.
    void GetCoin(Ref<engine::Text> gain);
    /// Spends a key. The last one saves the winnings.
    void openChest();
    /// Counts the shown total up by that much.
    void winCoin(int value);
    void ChestReset();

protected:
    void Awake() override { game::Latest<ChestUI>::Set(this); }
    void Start() override;

private:
    bool HasKey() const { return m_usedKeys < std::ssize(keyList); }
    void Finish();
    engine::Routine CountUp(int value);

    int m_usedKeys = 0;
    int m_gainedCoin = 0;
    /// Where the count ends.
    int m_total = 0;
    engine::RoutineHandle m_count;
};

}  // namespace Views
