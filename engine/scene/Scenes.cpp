/*
 * Replaces the running scene, adds others beside it and takes those out again. Background requests
 * are only noted in the state of the run, and each call of an Advance method carries them one step
 * further. There is a single slot for a load, while unloads queue up in a list. An added scene is
 * known by its root object alone, so destroying that root by any route also removes the scene from
 * the books.
 */
#include "engine/scene/Scenes.h"

#include "engine/assets/TreeBuilder.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr std::string_view kFolder = "Scenes";
/// So that a large scene does not hold up one frame for its whole unload.
constexpr int kObjectsUnloadedPerFrame = 4;

struct SceneOrder {
    std::vector<std::string> order;

    static void Describe(Fields<SceneOrder>& fields) { fields.Add("order", &SceneOrder::order); }
};

struct SceneState {
    std::string runningName;
    std::shared_ptr<SceneLoad> load;
    Event<const std::string&> loaded;
    /// The roots of the scenes added beside the running one; a root that has gone is a scene no longer there.
    std::vector<Ref<SceneObject>> added;
    // Empty while the running scene is the active one; it empties by itself when the root goes,
    // and ActiveName then falls back to runningName.
    Ref<SceneObject> activeAdded;
    std::vector<std::shared_ptr<SceneUnload>> unloads;
};

SceneState& State() {
    return PerRun<SceneState>::Get();
}

Template LoadScene(const std::string& name) {
    return Template::Load(Format("{0}/{1}", kFolder, name));
}

Ref<SceneObject> FindAdded(const std::string& name) {
    // Roots that have gone are dropped first, because the search below reads the name through each
    // Ref.
    std::erase_if(State().added, [](const Ref<SceneObject>& root) { return !root; });
    const auto found =
        std::ranges::find_if(State().added, [&](const Ref<SceneObject>& root) { return root->Name() == name; });
    return found == State().added.end() ? Ref<SceneObject>() : *found;
}

/// Sends the next few of its objects, or, once they are gone, the root.
void UnloadSome(SceneObject& root) {
    // The root waits for a call that finds no children left. Ten children go in groups of 4, 4 and
    // 2, and a fourth call takes the root.
    if (root.ChildCount() == 0) return Destroy(root);
    const std::vector<Ref<SceneObject>> children = root.ChildrenCopy();
    for (int index = 0; index < std::min(root.ChildCount(), kObjectsUnloadedPerFrame); ++index) {
        Destroy(children[index]);
    }
}

}  // namespace

void Scenes::LoadNow(const std::string& name) {
    Activate(name, LoadScene(name));
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(const std::string& name) {
    // A load replaced here no longer advances, though its caller may still hold the handle.
    State().load = std::make_shared<SceneLoad>();
    State().load->m_name = name;
    return State().load;
}

std::shared_ptr<SceneLoad> Scenes::AddInBackground(const std::string& name) {
    const std::shared_ptr<SceneLoad> load = LoadInBackground(name);
    // Setting this after the request is early enough, as nothing is loaded before
    // AdvanceBackgroundLoad next runs.
    load->m_added = true;
    return load;
}

std::shared_ptr<SceneUnload> Scenes::UnloadInBackground(const std::string& name) {
    const auto unload = std::make_shared<SceneUnload>();
    unload->m_root = FindAdded(name);
    // An empty root already reads as done, so the handle needs no place in the list.
    if (!unload->m_root) return unload;
    unload->m_objects = unload->m_root->ChildCount();
    State().unloads.push_back(unload);
    return unload;
}

float SceneUnload::Progress() const {
    if (!m_root) return 1;
    if (m_objects == 0) return 0;
    // The minimum keeps the result from going below 0 if children were added meanwhile. With 10
    // objects at first and 4 left it is 1 - 4/10 = 0.6.
    return 1 - static_cast<float>(std::min(m_root->ChildCount(), m_objects)) / static_cast<float>(m_objects);
}

void Scenes::AdvanceBackgroundUnloads() {
    std::vector<std::shared_ptr<SceneUnload>>& unloads = State().unloads;
    std::erase_if(unloads, [](const std::shared_ptr<SceneUnload>& unload) { return unload->IsDone(); });
    for (const std::shared_ptr<SceneUnload>& unload : std::vector(unloads)) UnloadSome(*unload->m_root);
}

void Scenes::AdvanceBackgroundLoad() {
    // Emptying the slot first also means that a load requested by a hook during activation stays
    // in place, as that branch returns without writing to the slot.
    const std::shared_ptr<SceneLoad> load = std::exchange(State().load, nullptr);  // so that a failed one ends here
    if (!load) return;
    // Loading and activation take separate calls: the first fills m_scene and reports
    // kHeldProgress, and a later one gets here, even if activation was allowed all along.
    if (load->m_scene && load->m_activationAllowed) {
        if (load->m_added) {
            SceneObject& root = Instantiate(std::exchange(load->m_scene, {}));
            root.SetName(load->m_name);
            State().added.push_back(root);
        } else {
            Activate(load->m_name, std::exchange(load->m_scene, {}));
        }
        load->m_progress = 1;
        return;
    }
    // While activation is held each call passes here, keeps the template it has and puts the load
    // back in the slot.
    if (!load->m_scene) load->m_scene = LoadScene(load->m_name);
    load->m_progress = SceneLoad::kHeldProgress;
    State().load = load;
}

void Scenes::Activate(const std::string& name, const Template& scene) {
    // Built before the old scene is cleared, so an exception here leaves that scene untouched.
    SceneObject& holder = TreeBuilder::Build(scene);
    // Without this mark ClearScene would destroy the new tree along with the old one.
    holder.KeepAcrossScenes();
    World::Instance().ClearScene();
    // The state is switched before Loaded is raised, so its handlers already read the new name.
    State().runningName = name;
    State().added.clear();
    State().activeAdded = {};
    State().unloads.clear();
    World::Instance().ReleaseAsRoots(holder);
    Loaded().RaiseGuarded(name);
}

const std::string& Scenes::ActiveName() {
    return State().activeAdded ? State().activeAdded->Name() : State().runningName;
}

bool Scenes::SetActive(const std::string& name) {
    const Ref<SceneObject> added = FindAdded(name);
    if (!added && name != State().runningName) return false;
    // For the running scene added is empty, which makes it active again. If an added scene has the
    // same name, the added one wins.
    State().activeAdded = added;
    return true;
}

std::string Scenes::NameAt(int index) {
    const Asset<SceneOrder> scenes = Assets::Load<SceneOrder>("Config/Scenes");
    if (index < 0 || index >= std::ssize(scenes->order)) throw AssetError(Format("there is no scene {0}", index));
    return scenes->order[index];
}

std::vector<std::string> Scenes::AllNames() {
    std::vector<std::string> names = Assets::List(kFolder);
    // Cuts the folder and its slash, 6 + 1 characters: "Scenes/Town" becomes "Town".
    for (std::string& name : names) name.erase(0, kFolder.size() + 1);
    return names;
}

Event<const std::string&>& Scenes::Loaded() {
    return State().loaded;
}

}  // namespace engine
