/*
 * Carries out the loading and unloading of the two kinds of level. Both first store the completion
 * callback and run the immediate one. A template level then completes through its behaviour, whose
 * Awake and OnDestroy find the current level and hand themselves to it or clear themselves from
 * it. A scene level completes through a polling routine that passes progress to events shared by
 * the run.
 */
#include "sdk/foundation/startup/LevelBase.h"

#include "engine/scene/Scenes.h"
#include "sdk/foundation/framework/managers/RoutineManager.h"
#include "sdk/foundation/startup/LevelUtility.h"

namespace ZandrelGames::GameUtilities {

namespace {

constexpr float kPollSeconds = 0.1f;

struct LevelSceneEvents {
    engine::Event<float> loading;
    engine::Event<float> unloading;
};

// Gives null both when no level is current and when the current one is not a template level, so
// callers need a single check.
TemplateLevelBase* CurrentTemplateLevel() {
    return dynamic_cast<TemplateLevelBase*>(LevelUtility::CurrentLevel());
}

}  // namespace

void LevelBase::Load(engine::Action onLoaded, engine::Action onLoading) {
    Loaded = std::move(onLoaded);
    if (onLoading) onLoading();
}

void LevelBase::Unload(engine::Action unLoaded, engine::Action unLoading) {
    UnLoaded = std::move(unLoaded);
    if (unLoading) unLoading();
}

void TemplateLevelBase::Describe(engine::Fields<TemplateLevelBase>& fields) {
    fields.Add("_levelTemplate", &TemplateLevelBase::_levelTemplate);
}

void TemplateLevelBase::Load(engine::Action onLoaded, engine::Action onLoading) {
    LevelBase::Load(std::move(onLoaded), std::move(onLoading));
    // The callbacks have to be stored before this, because the new object's Awake can complete the
    // load from inside the call.
    engine::Instantiate(_levelTemplate);
}

void TemplateLevelBase::Unload(engine::Action unLoaded, engine::Action unLoading) {
    LevelBase::Unload(std::move(unLoaded), std::move(unLoading));
    if (_behaviour) engine::Destroy(_behaviour->Object());
}

void TemplateLevelBase::SetBehaviourBase(engine::Ref<LevelBehaviourBase> behaviour) {
    _behaviour = behaviour;
    // An empty reference means that the behaviour is going, so it selects the unload callback.
    // Either callback may be unset.
    const engine::Action& done = behaviour ? Loaded : UnLoaded;
    if (done) done();
}

void SceneLevelBase::Describe(engine::Fields<SceneLevelBase>& fields) {
    fields.Add("_sceneIndex", &SceneLevelBase::_sceneIndex);
    fields.Add("_setAsActiveScene", &SceneLevelBase::_setAsActiveScene);
}

engine::Event<float>& SceneLevelBase::LevelLoadingProgress() {
    return engine::PerRun<LevelSceneEvents>::Get().loading;
}

engine::Event<float>& SceneLevelBase::LevelUnloadingProgress() {
    return engine::PerRun<LevelSceneEvents>::Get().unloading;
}

void SceneLevelBase::Load(engine::Action onLoaded, engine::Action onLoading) {
    LevelBase::Load(std::move(onLoaded), std::move(onLoading));
    // A level is no component and cannot run a routine itself. The routine uses its fields, so the
    // level must outlive it.
    Nubrel::RoutineExtensions::Start(LoadRoutine());
}

void SceneLevelBase::Unload(engine::Action unLoaded, engine::Action unLoading) {
    LevelBase::Unload(std::move(unLoaded), std::move(unLoading));
    Nubrel::RoutineExtensions::Start(UnloadRoutine());
}

// The load is looked at every poll: its progress is passed on, and the scene let in once it is ready to come.
engine::Routine SceneLevelBase::LoadRoutine() {
    const std::shared_ptr<engine::SceneLoad> load =
        engine::Scenes::AddInBackground(engine::Scenes::NameAt(_sceneIndex));
    load->AllowActivation(false);
    while (!load->IsDone()) {
        LevelLoadingProgress().RaiseGuarded(load->Progress());
        if (load->Progress() >= engine::SceneLoad::kHeldProgress) load->AllowActivation(true);
        co_await engine::RealSeconds(kPollSeconds);
    }
    // The scene can be made active only once it is in, and this comes before the callback so that
    // the callback already sees it active.
    if (_setAsActiveScene) engine::Scenes::SetActive(engine::Scenes::NameAt(_sceneIndex));
    if (Loaded) Loaded();
}

engine::Routine SceneLevelBase::UnloadRoutine() {
    const std::shared_ptr<engine::SceneUnload> unload =
        engine::Scenes::UnloadInBackground(engine::Scenes::NameAt(_sceneIndex));
    // Progress is raised only while the unload is running, so listeners may not see a final 1; the
    // callback marks the end.
    while (!unload->IsDone()) {
        LevelUnloadingProgress().RaiseGuarded(unload->Progress());
        co_await engine::RealSeconds(kPollSeconds);
    }
    if (UnLoaded) UnLoaded();
}

void LevelBehaviourBase::Awake() {
    // Handing itself over runs the load callback at once, so that callback comes before the game's
    // own Initialize.
    if (TemplateLevelBase* level = CurrentTemplateLevel()) level->SetBehaviourBase(*this);
    Initialize();
}

void LevelBehaviourBase::OnDestroy() {
    // The game's clean-up runs while the level is still current; the next line reports the unload,
    // after which it may no longer be.
    Dispose();
    if (TemplateLevelBase* level = CurrentTemplateLevel()) level->SetBehaviourBase({});
}

}  // namespace ZandrelGames::GameUtilities
