/*
 * Sets up a launch at a chosen level and plays it through driver commands. Choosing a level
 * changes `m_options`, so it has to come before `Launch`; shooting and counting read the `state`
 * of a driver that is already running.
 */
#include "tests/support/GameTest.h"

#include "game/combat/projectile/AsBullet.h"
#include "game/combat/weapons/GunBehaviour.h"
#include "game/combat/weapons/GunHandle.h"

namespace tests {

void GameTest::StartAtLevel(int number) {
    // Stored one below the level's number: level 4 becomes 3. A launch clears the preferences in
    // `m_options`, so this has to be called again before each launch that needs it.
    m_options.preferences.Set("LastPlayedLevel", number - 1);
    m_options.preferences.Set("DidArcherTutorial", 1);
}

void GameTest::UseOnlyLevel(const std::string& name) {
    constexpr int kLongerThanAnyTest = 40;
    // Forty copies of one name, so each of the first forty places in the list leads to the same
    // level.
    const ValueMap lists{{"levelNameList", ValueList(kLongerThanAnyTest, name)}, {"loopedLevelNameList", ValueList()}};
    const std::string patch =
        Format(R"({{"overrides": {{"Levels": {{"components": {{"LevelManager": {0} }} }} }} }})", lists);
    m_options.settings.assets.overrides.push_back({"Templates/Game/Managers", engine::ParseJson(patch)});
}

void GameTest::PlayLevel(const std::string& name) {
    UseOnlyLevel(name);
    StartAtLevel(4);
    Launch();
    Do("advance");
}

void GameTest::Shoot(std::string_view target) {
    Do(Format("aim {0}", target));
    // As a player waits for the bolt: a pull before the gun is ready only sounds.
    const auto ready = [] { return game::GunHandle::Instance()->SelectedGun().IsReadyToFire(); };
    ASSERT_TRUE(m_driver->RunUntil(ready, 5));
    // Read before the trigger is let go. Without the comparison below, a shot that never left
    // would pass, since the wait for no bullet would be over at once.
    const Value loaded = State("ammo");
    Do("up");
    ASSERT_NE(State("ammo"), loaded) << "nothing was fired at " << target;
    ASSERT_TRUE(m_driver->RunUntil([] { return !engine::FindOfType<game::AsBullet>(); }, 30));
    Do("wait 0.25");
}

int GameTest::CountTargets(std::string_view kind) {
    const Value targets = State("targets");
    return static_cast<int>(
        std::ranges::count(targets.AsList(), Value(kind), [](const Value& target) { return target["kind"]; }));
}

}  // namespace tests
