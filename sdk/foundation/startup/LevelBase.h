// A level that the SDK's level utility loads and unloads: a template instantiated into the scene, or a scene added to
// the one that runs.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace ZandrelGames::GameUtilities {

class LevelBehaviourBase;

class LevelBase {
public:
    virtual ~LevelBase() = default;

    /// `onLoaded` comes once the level is in; `onLoading` at once.
    virtual void Load(engine::Action onLoaded, engine::Action onLoading = {});
    virtual void Unload(engine::Action unLoaded, engine::Action unLoading = {});

protected:
    engine::Action Loaded;
    engine::Action UnLoaded;
};

/// A level made of one template, whose root carries a `LevelBehaviourBase`. The behaviour's wake-up completes the
/// load and its destruction the unload.
class TemplateLevelBase : public LevelBase {
public:
    engine::Template _levelTemplate;

    static void Describe(engine::Fields<TemplateLevelBase>& fields);

    void Load(engine::Action onLoaded, engine::Action onLoading = {}) override;
    void Unload(engine::Action unLoaded, engine::Action unLoading = {}) override;

    const engine::Ref<LevelBehaviourBase>& BehaviourBase() const { return _behaviour; }
    /// Completes the load for a live behaviour, else the unload.
    void SetBehaviourBase(engine::Ref<LevelBehaviourBase> behaviour);

private:
    engine::Ref<LevelBehaviourBase> _behaviour;
};

/// A level that is a scene of its own, added beside the running one over a few frames.
class SceneLevelBase : public LevelBase {
public:
    /// Its index in "Config/Scenes".
    int _sceneIndex = 0;
    /// Makes the level's scene the active one once it is in.
    bool _setAsActiveScene = false;

    static void Describe(engine::Fields<SceneLevelBase>& fields);
    /// 0 to 1, while a level scene comes in or goes.
    static engine::Event<float>& LevelLoadingProgress();
    static engine::Event<float>& LevelUnloadingProgress();

    void Load(engine::Action onLoaded, engine::Action onLoading = {}) override;
    void Unload(engine::Action unLoaded, engine::Action unLoading = {}) override;

private:
    engine::Routine LoadRoutine();
    engine::Routine UnloadRoutine();
};

/// A configuration asset that describes one level.
template <class T>
class LevelBaseAsset : public engine::DataAsset {
public:
    T Level;

    static void Describe(engine::Fields<LevelBaseAsset>& fields) { fields.Add("Level", &LevelBaseAsset::Level); }
};

class TemplateLevelBaseAsset : public LevelBaseAsset<TemplateLevelBase> {};
class SceneLevelBaseAsset : public LevelBaseAsset<SceneLevelBase> {};

/// The root of a template level. A game's level derives from it.
class LevelBehaviourBase : public engine::Component {
protected:
    virtual void Initialize() {}
    virtual void Dispose() {}

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace ZandrelGames::GameUtilities
