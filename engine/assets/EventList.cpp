/*
 * Wires authored calls when the data is loaded, so that invoking an event needs just a lookup of
 * the target by id. Each closure receives its target as a parameter instead of capturing it, which
 * lets a cloned list be pointed at the clones by changing ids alone. Listeners added by code take
 * no part in loading, copying or remapping.
 */
#include "engine/assets/EventList.h"

#include "engine/scene/Component.h"

namespace engine {
namespace {

struct AuthoredCall {
    std::string target = ".";
    std::string call;
    Value with;

    static void Describe(Fields<AuthoredCall>& fields) {
        fields.Add("target", &AuthoredCall::target);
        fields.Add("call", &AuthoredCall::call);
        fields.Add("with", &AuthoredCall::with);
    }
};

using Call = std::function<void(Entity&)>;

std::pair<EntityId, Call> Wire(const AuthoredCall& authored, const LoadContext& context) {
    SceneObject& object = detail::ResolveObject(authored.target, context.Member("target"));
    const LoadContext arguments = context.Member("with");
    if (authored.call == "SetActive") {
        const bool active = FromValue<bool>(authored.with, arguments);
        return {object.Id(), [active](Entity& target) { static_cast<SceneObject&>(target).SetActive(active); }};
    }

    // "Animator.SetTrigger" has its dot at 8, giving the class "Animator" and the name
    // "SetTrigger". Without a dot, npos + 1 wraps to 0 and the whole text is the name; the first
    // component that has it then wins.
    const std::size_t dot = authored.call.rfind('.');
    const std::string name = authored.call.substr(dot + 1);
    for (Component* component : object.Components()) {
        if (dot != std::string::npos && component->Type().name != authored.call.substr(0, dot)) continue;
        if (const Operation* operation = component->Type().schema().FindOperation(name)) {
            const Operation::Call call = operation->Bind(authored.with, arguments);
            return {component->Id(), [call](Entity& target) { call(dynamic_cast<void*>(&target)); }};
        }
        // Comes after the lookup, so an operation that a class lists as "SetEnabled" takes
        // precedence.
        if (name == "SetEnabled") {
            const bool enabled = FromValue<bool>(authored.with, arguments);
            return {component->Id(),
                    [enabled](Entity& target) { static_cast<Component&>(target).SetEnabled(enabled); }};
        }
    }
    context.Member("call").Fail(Format("\"{0}\" has no operation {1}", authored.target, authored.call));
}

}  // namespace

EventList& EventList::operator=(const EventList& other) {
    if (this != &other) m_calls = other.m_calls;
    return *this;
}

void EventList::Invoke() const {
    // Runs over a copy, so a call may change this list without upsetting the loop.
    for (const WiredCall& wired : std::vector(m_calls)) {
        Entity* target = EntityTable::Find(wired.target);
        if (target) ErrorBoundary::Run("a wired call", target, [&] { wired.call(*target); });
    }
    m_listeners.RaiseGuarded();
}

void Codec<EventList>::Load(EventList& target, const Value& value, const LoadContext& context) {
    target.m_calls.clear();
    for (const AuthoredCall& authored : FromValue<std::vector<AuthoredCall>>(value, context)) {
        // One call is added per round, so the size is also the index of the element being read.
        auto [id, call] = Wire(authored, context.Element(target.m_calls.size()));
        target.m_calls.push_back({id, std::move(call)});
    }
}

void Codec<EventList>::Remap(EventList& target, const CloneMap& clones) {
    for (EventList::WiredCall& wired : target.m_calls) {
        // Targets outside the cloned tree are not in the map and keep their id.
        if (const auto clone = clones.find(wired.target); clone != clones.end()) wired.target = clone->second->Id();
    }
}

}  // namespace engine
