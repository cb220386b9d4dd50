#include "engine/scene/Scenes.h"

#include "engine/assets/TreeBuilder.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr std::string_view kFolder = "Scenes";

struct SceneOrder {
    std::vector<std::string> order;

    static void Describe(Fields<SceneOrder>& fields) { fields.Add("order", &SceneOrder::order); }
};

struct SceneState {
    std::string activeName;
    std::shared_ptr<SceneLoad> load;
    Event<const std::string&> loaded;
};

SceneState& State() {
    return PerRun<SceneState>::Get();
}

Template LoadScene(const std::string& name) {
    return Template::Load(Format("{0}/{1}", kFolder, name));
}

}  // namespace

void Scenes::LoadNow(const std::string& name) {
    Activate(name, LoadScene(name));
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(const std::string& name) {
    State().load = std::make_shared<SceneLoad>();
    State().load->m_name = name;
    return State().load;
}

std::shared_ptr<SceneLoad> Scenes::AddInBackground(const std::string& name) {
    const std::shared_ptr<SceneLoad> load = LoadInBackground(name);
    load->m_added = true;
    return load;
}

void Scenes::AdvanceBackgroundLoad() {
    const std::shared_ptr<SceneLoad> load = std::exchange(State().load, nullptr);  // so that a failed one ends here
    if (!load) return;
    if (load->m_scene && load->m_activationAllowed) {
        if (load->m_added) {
            load->m_root = Instantiate(std::exchange(load->m_scene, {}));
            load->m_root->SetName(load->m_name);
        } else {
            Activate(load->m_name, std::exchange(load->m_scene, {}));
        }
        load->m_progress = 1;
        return;
    }
    if (!load->m_scene) load->m_scene = LoadScene(load->m_name);
    load->m_progress = SceneLoad::kHeldProgress;
    State().load = load;
}

void Scenes::Activate(const std::string& name, const Template& scene) {
    SceneObject& holder = TreeBuilder::Build(scene);
    holder.KeepAcrossScenes();
    World::Instance().ClearScene();
    State().activeName = name;
    World::Instance().ReleaseAsRoots(holder);
    Loaded().RaiseGuarded(name);
}

const std::string& Scenes::ActiveName() {
    return State().activeName;
}

std::string Scenes::NameAt(int index) {
    const Asset<SceneOrder> scenes = Assets::Load<SceneOrder>("Config/Scenes");
    if (index < 0 || index >= std::ssize(scenes->order)) throw AssetError(Format("there is no scene {0}", index));
    return scenes->order[index];
}

std::vector<std::string> Scenes::AllNames() {
    std::vector<std::string> names = Assets::List(kFolder);
    for (std::string& name : names) name.erase(0, kFolder.size() + 1);
    return names;
}

Event<const std::string&>& Scenes::Loaded() {
    return State().loaded;
}

}  // namespace engine
