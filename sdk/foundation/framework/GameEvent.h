#pragma once

#include "engine/core/Event.h"

namespace ZandrelGames::Nubrel {

/// A signal without arguments. A listener that fails is logged, and the others still run.
class GameEvent {
public:
    engine::Subscription Subscribe(engine::Action callback) { return m_event.Add(std::move(callback)); }

    template <class Object, class Callable>
    engine::Subscription Subscribe(Object* object, Callable callable) {
        return m_event.Add(object, callable);
    }

    void Raise() const { m_event.RaiseGuarded(); }

private:
    engine::Event<> m_event;
};

}  // namespace ZandrelGames::Nubrel
