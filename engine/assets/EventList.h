#pragma once

#include "engine/assets/Describe.h"
#include "engine/core/Event.h"

#include <vector>

namespace engine {

/// An event whose calls are wired in data: [{"target": "Gate", "call": "Animator.SetTrigger", "with": "Open"}].
/// "target" defaults to the object itself, and the class before the dot may be left out. The call "SetActive" switches
/// the target object, and "Class.SetEnabled" one of its components.
class EventList {
public:
    EventList() = default;
    /// A copy has the wired calls but not the listeners.
    EventList(const EventList& other) : m_calls(other.m_calls) {}
    EventList(EventList&&) noexcept = default;
    EventList& operator=(const EventList& other);
    EventList& operator=(EventList&&) noexcept = default;

    /// Handlers added by code, which run after the wired calls.
    Event<>& Listeners() { return m_listeners; }
    bool IsEmpty() const { return m_calls.empty() && m_listeners.IsEmpty(); }

    /// Makes each call behind the error boundary. One whose target is destroyed is skipped.
    void Invoke() const;

private:
    friend struct Codec<EventList>;

    struct WiredCall {
        EntityId target;
        std::function<void(Entity&)> call;
    };

    std::vector<WiredCall> m_calls;
    Event<> m_listeners;
};

template <>
struct Codec<EventList> {
    static void Load(EventList& target, const Value& value, const LoadContext& context);
    static void Remap(EventList& target, const CloneMap& clones);
};

}  // namespace engine
