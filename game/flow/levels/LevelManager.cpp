/*
 * Chooses, loads and takes down levels. LoadLevel disposes of the current level, finds the next
 * name that has a template, instantiates it and then resets avatar, guns and top bar button for
 * it. The level's own `Completed` event is passed on as LevelCompleted, once for each ResumeLevel.
 * Progress is an index kept by GameManager, running through the ordinary names and then the looped
 * ones.
 */
#include "game/flow/levels/LevelManager.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/path/PathMover.h"
#include "engine/render/world/Light.h"
#include "engine/render/world/Sky.h"
#include "game/combat/avatar/PlayerController.h"
#include "game/combat/weapons/GunBehaviour.h"
#include "game/combat/weapons/GunHandle.h"
#include "game/flow/GameManager.h"
#include "game/flow/UIManager.h"
#include "game/flow/hud/TargetUIManager.h"
#include "game/flow/levels/LevelLists.h"
#include "game/flow/progress/PlayerData.h"
#include "game/flow/utilities/ListExtensions.h"
#include "game/ui/defeat/DefeatViewModel.h"
#include "game/ui/topbar/TopBarViewModel.h"

namespace Managers {
namespace {

using game::WeaponType;

constexpr const char* kLevelFolder = "Levels/";
constexpr const char* kRegionFolder = "Templates/Regions/";
constexpr float kPhysicsStep = 0.02f;
constexpr int kRewardedRockets = 3;

// The static accessors below all hand out events of this one record, so a listener can subscribe
// without a LevelManager at hand.
struct LevelEvents {
    Event<> loaded;
    Event<const Models::LevelFinishedArgs&> completed;
    Event<> disposing;
};

/// Names may come from outside, so one that leaves the level folder has no template.
std::string PathOf(const std::string& levelName) {
    return levelName.find("..") == std::string::npos ? kLevelFolder + levelName : kLevelFolder;
}

void ReplaceIfPlayable(std::vector<std::string>& list, std::vector<std::string> remote) {
    const auto exists = [](const std::string& name) {
        return engine::Assets::Locate(PathOf(name) + ".json").has_value();
    };
    // One name with a template is enough to take over the remote list as a whole; FindPlayable
    // steps over the names that have none. An empty list, as after a failed parse, has no such
    // name, so the present list stays.
    if (std::ranges::any_of(remote, exists)) list = std::move(remote);
}

void ResetAvatar() {
    game::PlayerController& avatar = *game::PlayerController::Instance();
    avatar.BodyAnimator().applyRootMotion = false;
    avatar.BodyAnimator().SetEnabled(true);
    avatar.isGunControl = false;
    // Kinematic bodies aren't moved by physics, which leaves the avatar's pose to the animator
    // enabled above.
    avatar.RagdollBodiesIsKinematic(true);
}

/// Rockets earned with a video count for this load and no other.
void RearmGuns() {
    const auto defeat = UIModule::Get<ViewModels::DefeatViewModel>();
    // Reading the flag also clears it, so one video pays for one load. Without a defeat view model
    // there is no reward.
    const bool rewarded = defeat && std::exchange(defeat->Model().AdSuccess, false);
    const auto& guns = game::GunHandle::Instance()->WeaponDatas;
    // Written on every load, so rockets rewarded earlier go back to 0 when no new video was
    // watched.
    guns.at(WeaponType::Rocket)->AwardClip = rewarded ? kRewardedRockets : 0;
    for (const WeaponType kind : {WeaponType::Sniper, WeaponType::Rocket}) guns.at(kind)->ReinitializeGun(false, true);
}

/// Goes by way of the rifle when the launcher is in hand already, so that it is set up afresh either way.
void EquipLauncher() {
    // With the launcher selected this switches twice, otherwise once.
    game::GunHandle& holder = *game::GunHandle::Instance();
    if (GameManager::Instance()->SelectedWeaponType == WeaponType::Rocket) holder.SwitchGun(true);
    holder.SwitchGun(true);
}

// Undoes what the last level may have left on the bar: the damage effect, the sniper scope, and a
// weapon button that is hidden or can't be pressed.
void ResetTopBar() {
    ViewModels::TopBarViewModel& topBar = ViewModels::TopBar();
    topBar.Model().DamageEffect.SetValue(false);
    topBar.View().sniperScope->SetActive(false);
    topBar.View().changeWeaponButton->Object().SetActive(true);
    topBar.View().changeWeaponButton->SetInteractable(true);
}

}  // namespace

void LevelManager::Describe(engine::Fields<LevelManager>& fields) {
    fields.Add("levelNameList", &LevelManager::levelNameList);
    fields.Add("loopedLevelNameList", &LevelManager::loopedLevelNameList);
    fields.Add("environmentLight", &LevelManager::environmentLight);
    fields.Add("DaySkyBox", &LevelManager::DaySkyBox);
    fields.Add("NightSkyBox", &LevelManager::NightSkyBox);
    fields.Add("NightVisionSkyBox", &LevelManager::NightVisionSkyBox);
    fields.Add("alertSound", &LevelManager::alertSound);
    fields.Add("VisionInfo", &LevelManager::VisionInfo);
}

Event<>& LevelManager::LevelLoaded() {
    return PerRun<LevelEvents>::Get().loaded;
}

Event<const Models::LevelFinishedArgs&>& LevelManager::LevelCompleted() {
    return PerRun<LevelEvents>::Get().completed;
}

Event<>& LevelManager::LevelDisposing() {
    return PerRun<LevelEvents>::Get().disposing;
}

void LevelManager::UseRemoteLists(std::string_view levelsJson, std::string_view loopLevelsJson) {
    // Each list is judged by itself, so a usable "LevelList" is taken even when "LoopLevelList" is
    // not.
    ReplaceIfPlayable(levelNameList, ParseLevelList(levelsJson, "LevelList"));
    ReplaceIfPlayable(loopedLevelNameList, ParseLevelList(loopLevelsJson, "LoopLevelList"));
}

std::optional<LevelManager::Playable> LevelManager::FindPlayable() const {
    // Starts from the stored progress, with a negative value read as 0, and tries as many indexes
    // as there are names in both lists. With 5 and 3 names and a progress of 2, that is 2 to 9.
    // When both lists are empty the loop doesn't run and nothing is found.
    const int first = std::max(GameManager::LastCompletedLevel(), 0);
    const int end = first + static_cast<int>(levelNameList.size() + loopedLevelNameList.size());
    for (int index = first; index < end; ++index) {
        std::string name = game::ListExtensions::GetLooped(levelNameList, loopedLevelNameList, index);
        if (Template level = Template::Find(PathOf(name))) return Playable{index, std::move(name), std::move(level)};
    }
    return std::nullopt;
}

Template LevelManager::FindLevelToPlay() const {
    const std::optional<Playable> playable = FindPlayable();
    if (!playable) throw std::runtime_error("no name in the level lists has a template");
    // Stores the index that was found, so names skipped for want of a template aren't tried again
    // at the next load.
    GameManager::SetLastCompletedLevel(playable->index);
    return playable->level;
}

// Tells the region of the level that would load next without moving the progress on, unlike
// FindLevelToPlay. It reads the level's "template" entry, so a base of "Templates/Regions/Desert"
// gives "Desert". The result is empty when no level is playable, its file gives nothing, or its
// base lies elsewhere.
std::string LevelManager::RegionOfLevelToPlay() const {
    const std::optional<Playable> playable = FindPlayable();
    const std::optional<engine::Value> file =
        playable ? engine::Assets::ReadJson(PathOf(playable->name)) : std::nullopt;
    const engine::Value& base = file ? (*file)["template"] : engine::Value();
    if (!base.IsString() || !base.AsString().starts_with(kRegionFolder)) return {};
    return base.AsString().substr(std::string_view(kRegionFolder).size());
}

void LevelManager::LoadLevel() {
    // The old level goes first, so if FindLevelToPlay then throws, there is no current level.
    if (CurrentLevel) DisposeLevel();

    SceneObject& level = engine::Instantiate(FindLevelToPlay());
    // Set before the level is switched on, so that whatever runs on activation can already reach
    // it as CurrentLevel. LevelInitiate follows once the level is active.
    CurrentLevel = level.GetComponent<Behaviours::LevelBehaviour>();
    level.SetActive(true);
    CurrentLevel->LevelInitiate();
    Time::SetFixedStep(kPhysicsStep);
    ResetAvatar();
    // Subscribes ahead of LevelLoaded, so a level that is completed by one of that event's
    // listeners is still heard.
    ResumeLevel();
    LevelLoaded().Raise();

    // The guns are refilled before EquipLauncher puts one in hand, with any rewarded rockets
    // already entered.
    RearmGuns();
    ViewModels::TopBar().View().settingsButton->Object().SetActive(true);
    EquipLauncher();
    // Brings the scene's listener in line with the player's sound setting on each load.
    if (const auto ears = engine::FindOfType<engine::AudioListener>())
        ears->SetEnabled(Models::PlayerData::SoundEnabled());
}

void LevelManager::DisposeLevel() {
    game::PlayerController& avatar = *game::PlayerController::Instance();
    // Path and target rows are reset even when there is no level to take down, as the check comes
    // after them.
    avatar.playerPath->ResetToStart();
    game::TargetUIManager::Instance()->ResetTargets();
    if (!CurrentLevel) return;

    // Raised while CurrentLevel is still set and its objects exist, so listeners can let go of
    // what they hold in it.
    LevelDisposing().RaiseGuarded();
    avatar.RecycleFxs();
    avatar.playerState = game::PlayerState::None;
    avatar.setSniperLookTarget = true;
    UIManager::Instance()->isExplosionHappened = false;

    // It is destroyed only at the end of the frame, by when the next level may stand in its place.
    SceneObject& level = std::exchange(CurrentLevel, {})->Object();
    // Switched off at once, so the old level isn't active beside the next one for the rest of the
    // frame.
    level.SetActive(false);
    engine::Destroy(level);
    engine::Assets::ReleaseUnused();
    ResetTopBar();
}

// Null between levels, so callers have to check before using it.
Ref<SceneObject> LevelManager::LevelObject() {
    const Ref<Behaviours::LevelBehaviour> level = Instance()->CurrentLevel;
    return level ? level->Object() : Ref<SceneObject>();
}

void LevelManager::ResumeLevel() {
    // The handler is taken off at the first report, so another call is needed before the same
    // level can report again.
    CurrentLevel->Completed.Add(this, &LevelManager::CurrentLevelOnCompleted);
}

void LevelManager::CurrentLevelOnCompleted(bool success) {
    if (!CurrentLevel) return;
    // Removed before the event goes out: if a listener of LevelCompleted calls ResumeLevel, the
    // new subscription stays in place.
    CurrentLevel->Completed.RemoveAll(this);
    LevelCompleted().Raise({success});
}

}  // namespace Managers
