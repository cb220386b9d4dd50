#pragma once

#include "game/flow/levels/LevelBehaviour.h"
#include "game/flow/utilities/SingletonBehaviour.h"

namespace engine {
class Light;
struct Sky;
}  // namespace engine

namespace Models {
struct LevelFinishedArgs {
    bool success = false;
};
}  // namespace Models

namespace Managers {

/// Owns the level being played, and passes its first report of an end on to the game.
class LevelManager : public Utilities::SingletonBehaviour<LevelManager> {
public:
    /// Names of templates in "Levels", by level index, and those that repeat after them.
    std::vector<std::string> levelNameList;
    std::vector<std::string> loopedLevelNameList;
    Ref<engine::Light> environmentLight;
    std::vector<Asset<engine::Sky>> DaySkyBox;
    std::vector<Asset<engine::Sky>> NightSkyBox;
    Asset<engine::Sky> NightVisionSkyBox;
    /// The remote switch for the levels' alarm.
    bool alertSound = false;
    /// The night-vision hint.
    Ref<SceneObject> VisionInfo;

    /// Empty between a disposal and the next load.
    Ref<Behaviours::LevelBehaviour> CurrentLevel;

    static void Describe(engine::Fields<LevelManager>& fields);
    /// Raised before the guns are re-armed.
    static Event<>& LevelLoaded();
    static Event<const Models::LevelFinishedArgs&>& LevelCompleted();
    /// Raised while the level still stands, for whatever has work pending that must end with it.
    static Event<>& LevelDisposing();

    /// Takes the remote lists in place of the packaged ones, each if it is valid and names a level that exists.
    void UseRemoteLists(std::string_view levelsJson, std::string_view loopLevelsJson);
    /// The template for the game manager's level index, which moves on past names that have none. Throws when no name
    /// has one.
    Template FindLevelToPlay() const;
    /// The region that the level `FindLevelToPlay` gives was built on ("Summit" for one on "Templates/Regions/Summit"),
    /// without moving the index on; empty when that is not known.
    std::string RegionOfLevelToPlay() const;

    void LoadLevel();
    void DisposeLevel();
    /// Listens again for the end of a level that has reported one.
    void ResumeLevel();
    /// The parent for whatever must go with the level; empty while there is none.
    static Ref<SceneObject> LevelObject();
    /// A level is loaded, and neither won nor lost.
    bool IsLevelUndecided() const { return CurrentLevel && !CurrentLevel->IsDecided(); }

private:
    struct Playable {
        int index = 0;
        std::string name;
        Template level;
    };

    /// The first name from the game manager's level index on that has a template.
    std::optional<Playable> FindPlayable() const;
    void CurrentLevelOnCompleted(bool success);
};

}  // namespace Managers
