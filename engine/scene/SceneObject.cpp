/*
 * Keeps the object tree consistent while it changes: the links between parents and children, the
 * activity flag cached in each object, and the component hooks that report a change. Switching an
 * object or moving it ends in RefreshActivity, which settles the flags of the subtree before any
 * component reacts. Hooks may alter the tree or a component list, so the loops that call them walk
 * copies. World creates and destroys the objects and holds the list of roots.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Strings.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {
namespace {

// A scale of zero cannot be divided away, so the value is then kept: 6 over 2 gives 3, but 6 over
// 0 stays 6.
float SafeRatio(float value, float divisor) {
    return divisor != 0 ? value / divisor : value;
}

}  // namespace

SceneObject& SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    SceneObject& object = World::Instance().CreateObject(std::move(name));
    // The layer is copied only here; a later SetParent leaves it as it is.
    if (parent) object.m_layer = parent->m_layer;
    object.SetParent(parent, Keep::LocalPose);
    object.SetActive(true);
    return object;
}

std::string SceneObject::Path() const {
    return m_parent ? m_parent->Path() + "/" + m_name : m_name;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) throw std::out_of_range(Format("there is no layer {0}", layer));
    if (std::exchange(m_layer, layer) == layer) return;
    for (Component* component : std::vector(m_components)) {
        if (component->m_awake) component->Call("OnLayerChanged", &Component::OnLayerChanged);
    }
}

void SceneObject::SetActive(bool active) {
    m_activeSelf = active;
    RefreshActivity();
}

// Every flag is set before the first hook runs, so that a waking component finds the objects that wake after it.
void SceneObject::RefreshActivity() {
    // Filled parent first, so components higher in the tree are brought up to date before those
    // below them.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected) component->SyncLifecycle();
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = m_activeSelf && !m_dying && (!m_parent || m_parent->m_active);
    // The flags below depend on this one, so if it stays the same the walk can end here. Switching
    // off a child of an inactive parent changes m_activeSelf, but m_active was already false and
    // no component is affected.
    if (std::exchange(m_active, active) == active) return;
    affected.insert(affected.end(), m_components.begin(), m_components.end());
    for (SceneObject* child : m_children) child->SpreadActivity(affected);
}

SceneObject& SceneObject::Root() {
    return m_parent ? m_parent->Root() : *this;
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    // Asking for the present parent changes nothing, not even the place among the siblings.
    if (m_dying || parent.Get() == m_parent) return;
    // IsUnder counts the object itself, so this also rejects being its own parent. A cycle would
    // make Root and Path recurse without end.
    if (parent && parent->IsUnder(*this)) throw std::invalid_argument(Path() + " cannot go under itself");

    // The world pose has to be read before the links change, as it would afterwards be worked out
    // from the new parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    // The mark counts on the root alone. An object that becomes a root inherits it from the root
    // it leaves, so this must run while m_parent is still the old one; under a parent its own mark
    // is cleared.
    m_keptAcrossScenes = !parent && Root().m_keptAcrossScenes;
    // Siblings goes by m_parent, so this erases from the old list and the call after the
    // assignment adds to the new one.
    std::erase(Siblings(), this);
    m_parent = parent.Get();
    Siblings().push_back(this);
    InvalidateWorld();
    if (keep == Keep::WorldPose) {
        const Vec3 above = parent ? parent->WorldScale() : kOne;
        SetPose(position, rotation);
        SetLocalScale({SafeRatio(scale.x, above.x), SafeRatio(scale.y, above.y), SafeRatio(scale.z, above.z)});
    }

    // Gathered before RefreshActivity, so components that this move wakes for the first time do
    // not also get OnParentChanged.
    std::vector<Component*> moved;
    ForEachInTree(Include::Inactive, [&](const SceneObject& object) {
        std::ranges::copy_if(object.m_components, std::back_inserter(moved), &Component::m_awake);
    });
    RefreshActivity();
    for (Component* component : moved) {
        if (!component->m_dying) component->Call("OnParentChanged", &Component::OnParentChanged);
    }
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsUnder(ancestor));
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return m_parent ? m_parent->m_children : World::Instance().Roots();
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = Siblings();
    if (std::erase(siblings, this) == 0) return;
    // The object is already out of the list, so the size is its last valid place: moving A in A,
    // B, C to 5 clamps to 2 and gives B, C, A.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // Only the first child of that name is followed. If two are called "A" and just the second
    // holds "B", "A/B" finds nothing.
    const auto child = std::ranges::find(m_children, path.substr(0, slash), &SceneObject::m_name);
    if (child == m_children.end()) return {};
    return slash == path.npos ? Ref<SceneObject>(*child) : (*child)->FindChild(path.substr(slash + 1));
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
    // The queue grows while it is read, which visits the tree level by level and so meets the
    // nearest match first. Access is by index because inserting may move the elements.
    std::vector<SceneObject*> queue = m_children;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        SceneObject* next = queue[i];
        if (next->m_name == name) return next;
        queue.insert(queue.end(), next->m_children.begin(), next->m_children.end());
    }
    return {};
}

Component& SceneObject::AttachComponent(const ComponentType& type) {
    return World::Instance().CreateComponent(*this, type);
}

void SceneObject::WakeComponent(Component& component) {
    component.SyncLifecycle();
}

bool SceneObject::SendMessage(std::string_view operation, const Value& argument) {
    if (!m_active) return false;
    bool received = false;
    for (Component* component : std::vector(m_components)) {
        const Operation* handler = component->Type().schema().FindOperation(operation);
        if (!handler || component->IsDestroyed()) continue;
        // Set before the call, so a handler that fails still counts as having received the
        // message.
        received = true;
        ErrorBoundary::Run(operation, component, [&] {
            // The cast to void yields the start of the complete object, which can differ from the
            // address of its Component part.
            handler->Bind(argument, LoadContext(operation, this))(dynamic_cast<void*>(component));
        });
    }
    return received;
}

bool SceneObject::SendMessageUpwards(std::string_view operation, const Value& argument) {
    // Sent before the ancestors are asked and kept in a variable, so a receiver here does not stop
    // the message from going further up.
    const bool received = SendMessage(operation, argument);
    return (m_parent && m_parent->SendMessageUpwards(operation, argument)) || received;
}

void Destroy(Ref<Entity> target) {
    if (target) World::Instance().DestroyLater(target);
}

void Destroy(Ref<Entity> target, float delay) {
    if (!target || delay <= 0) return Destroy(target);
    // The Ref is captured instead of a pointer, so a target that has gone by then is passed over
    // by Destroy.
    Scheduler::After(delay, [target] { Destroy(target); }, {.owner = target.Id()});
}

void DestroyImmediate(Ref<Entity> target) {
    if (target) World::Instance().DestroyNow(*target);
}

}  // namespace engine
