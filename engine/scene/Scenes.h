#pragma once

#include "engine/assets/Template.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A scene on its way in.
class SceneLoad {
public:
    /// Where the progress stays while activation is held.
    static constexpr float kHeldProgress = 0.9f;

    /// 0 at first, `kHeldProgress` once loaded, 1 once the scene is active.
    float Progress() const { return m_progress; }
    bool IsDone() const { return m_progress >= 1; }
    void AllowActivation(bool allow) { m_activationAllowed = allow; }

private:
    friend class Scenes;

    std::string m_name;
    Template m_scene;
    float m_progress = 0;
    bool m_activationAllowed = true;
    bool m_added = false;
};

/// An added scene on its way out: a few of its objects go at the end of each frame, and its root with the last.
class SceneUnload {
public:
    /// The share of its objects that have gone, 1 once the root has.
    float Progress() const;
    bool IsDone() const { return !m_root; }

private:
    friend class Scenes;

    Ref<SceneObject> m_root;
    int m_objects = 0;
};

/// The active scene and the change to another. A scene is the template "Scenes/NAME", whose children become the root
/// objects. A change destroys everything that was not kept across scenes.
class Scenes {
public:
    /// Changes the scene within this call; throws `AssetError`, leaving the old scene, when it is missing or invalid.
    static void LoadNow(const std::string& name);
    /// Loads over the next frames and changes the scene at the start of one. It replaces a load still under way.
    static std::shared_ptr<SceneLoad> LoadInBackground(const std::string& name);
    /// The same, but the scene's objects come in under one root of its name, beside those of the running scene, which
    /// stays the active one. It takes the place of the one load there is room for.
    static std::shared_ptr<SceneLoad> AddInBackground(const std::string& name);
    /// Takes an added scene out over the next frames; one that is not there is done at once.
    static std::shared_ptr<SceneUnload> UnloadInBackground(const std::string& name);

    /// The running scene, or the added one made active until it goes.
    static const std::string& ActiveName();
    /// Makes the running scene or an added one that is in the active one; false, changing nothing, for any other.
    static bool SetActive(const std::string& name);
    /// The name at that index of "Config/Scenes"; throws when there is none.
    static std::string NameAt(int index);
    /// Every scene there is, sorted.
    static std::vector<std::string> AllNames();

    /// Raised after a new scene's objects have woken and before they start.
    static Event<const std::string&>& Loaded();

private:
    friend class FrameLoop;

    static void AdvanceBackgroundLoad();
    static void AdvanceBackgroundUnloads();
    static void Activate(const std::string& name, const Template& scene);
};

}  // namespace engine
