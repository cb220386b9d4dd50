/*
 * Checks that the sounds and animations which components refer to are there. CheckSounds goes
 * through one tree and asks nothing about component types that the tree lacks, so it suits scenes,
 * levels and templates alike. CheckRecipes and CheckAnimators go through whole asset folders and
 * set the report's file themselves, so they must not run in the middle of another file's check.
 * CheckMusic looks at a single audio manager and leaves the choice of file to its caller.
 */
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Json.h"
#include "game/combat/avatar/Cover.h"
#include "game/combat/weapons/GunBehaviour.h"
#include "game/enemies/soldiers/EnemyAdvancedContoller.h"
#include "game/flow/feedback/AudioManager.h"
#include "game/flow/feedback/HitObjectManager.h"
#include "game/flow/progress/LootBoxBehaviour.h"
#include "tools/check/Rules.h"

#include <set>

namespace check {
namespace {

using engine::Assets;
using Clip = Asset<engine::AudioClip>;

constexpr size_t kMusicLoops = 3;

bool IsSet(const Clip& clip) {
    return static_cast<bool>(clip);
}

template <class Clips>
bool AllSet(const Clips& clips) {
    // An empty list fails on purpose, as all_of alone would hold for it.
    return !std::empty(clips) && std::ranges::all_of(clips, IsSet);
}

/// Whether the tables give a sound for every case of `Key`.
template <class Key>
bool CoversEveryCase(const std::vector<std::map<Key, Clip>>& tables) {
    // The tables fill each other's gaps: with two cases, a table for the first and another for the
    // second are enough. An entry whose clip is unset does not count.
    return std::ranges::all_of(engine::EnumValues<Key>(), [&](Key key) {
        return std::ranges::any_of(tables, [key](const auto& table) {
            const auto found = table.find(key);
            return found != table.end() && found->second;
        });
    });
}

void RequireSound(bool holds, const engine::Component& component, std::string_view fields, Report& report) {
    report.Require(holds, component.Object(), Format("{0} has no sound for {1}", component.Type().name, fields));
}

void CheckManagers(SceneObject& root, Report& report) {
    for (const auto audio : AllUnder<game::AudioManager>(root)) {
        // The single clips are put in an array so that one test can judge them together.
        RequireSound(
            AllSet(std::array{audio->_visionSFX, audio->_bulletFlySFX, audio->inComingSound, audio->alertSound}),
            *audio, "_visionSFX, _bulletFlySFX, inComingSound or alertSound", report);
        RequireSound(AllSet(audio->_buttonAudios) && AllSet(audio->_clickAudios) && AllSet(audio->_explosionAudios) &&
                         AllSet(audio->dummyClip),
                     *audio, "a button, a click, an explosion or dummyClip", report);
        RequireSound(CoversEveryCase(audio->buttonSounds), *audio, "a kind of button in buttonSounds", report);
    }
    for (const auto hits : AllUnder<game::HitObjectManager>(root)) {
        RequireSound(CoversEveryCase(hits->hitSound) && AllSet(hits->dummyClip), *hits, "a kind of object", report);
    }
    for (const auto box : AllUnder<game::LootBoxBehaviour>(root)) {
        RequireSound(AllSet(box->lootBoxSound), *box, "a step of lootBoxSound", report);
    }
}

void CheckFighters(SceneObject& root, Report& report) {
    for (const auto gun : AllUnder<game::GunBehaviour>(root)) {
        RequireSound(gun->SoundBoltStart && gun->SoundBoltEnd, *gun, "the bolt", report);
        // A gun with InfinityAmmo or at least one AmmoPack counts as reloading, and only such a
        // gun needs the sound.
        const bool reloads = gun->InfinityAmmo || gun->AmmoPack > 0;
        RequireSound(!reloads || gun->SoundReloadEnd, *gun, "the reload", report);
    }
    for (const auto soldier : AllUnder<game::EnemyAdvancedContoller>(root)) {
        // A CowardEnemy may go without SoundShoot; each other type must have it.
        RequireSound(soldier->enemyType == game::EnemyType::CowardEnemy || soldier->SoundShoot, *soldier, "SoundShoot",
                     report);
    }
    for (const auto source : AllUnder<engine::AudioSource>(root)) {
        RequireSound(!source->PlayOnAwake() || source->Clip(), *source, "playOnAwake", report);
    }
}

bool IsLoop(const Clip& clip) {
    // The clip is tested first because its path is read next. The "loop" in its file must be a
    // number: a missing one, or true, does not make a loop.
    return clip && Assets::ReadJson(clip->Path()).value()["loop"].IsNumber();
}

}  // namespace

void CheckSounds(SceneObject& root, Report& report) {
    CheckManagers(root, report);
    CheckFighters(root, report);
}

void CheckMusic(const game::AudioManager& audio, Report& report) {
    // The set keeps each clip once, so a list that names the same loop three times counts as one
    // and fails.
    const std::set<Clip> loops(audio._gameLevelSounds.begin(), audio._gameLevelSounds.end());
    // Three is the least number, but each further clip must be a loop as well.
    report.Require(loops.size() >= kMusicLoops && std::ranges::all_of(loops, IsLoop),
                   Format("needs {0} different music loops for the levels", kMusicLoops));
}

void CheckRecipes(Report& report) {
    std::map<std::string, std::string> recipes;
    for (const std::string& path : Assets::List("Sounds")) {
        report.BeginFile(path);
        // The recipe's text is the key, so files with equal content clash whatever they are
        // called. When the key is taken, emplace keeps the older entry and returns it, so the
        // fault names the file that was met first.
        const auto [same, isNew] = recipes.emplace(engine::ToJson(Assets::ReadJson(path).value()), path);
        report.Require(isNew, "is the same sound as " + same->second);
    }
}

void CheckAnimators(Report& report) {
    for (const std::string& path : Assets::List("Animators")) {
        report.BeginFile(path);
        const auto controller = Assets::Load<engine::AnimatorController>(path);
        for (const auto& [name, state] : controller->states) {
            // A state passes with a clip of its own, or with a blend in which every key has one.
            // The test for missing keys is needed because all_of holds for an empty list.
            const bool hasClip =
                state.clip || (!state.blend.keys.empty() && std::ranges::all_of(state.blend.keys, [](const auto& key) {
                    return static_cast<bool>(key.value);
                }));
            // The first state may be the rest pose.
            report.Require(hasClip || name == controller->start, Format("state \"{0}\" has no clip", name));
        }
    }
    // A cover's animations are the avatar's triggers.
    report.BeginFile("Animators/Avatar");
    const auto avatar = Assets::Load<engine::AnimatorController>("Animators/Avatar");
    for (const auto move : engine::EnumValues<game::Cover::AnimationType>()) {
        // The trigger must be spelled exactly as the enum's value, so a move added to
        // AnimationType needs one of the same name.
        report.Require(avatar->HasTrigger(engine::EnumName(move)),
                       Format("has no trigger \"{0}\" for a cover", engine::EnumName(move)));
    }
}

}  // namespace check
