#pragma once

#include "engine/core/Entity.h"
#include "engine/core/ErrorBoundary.h"

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

using Action = std::function<void()>;

namespace detail {

/// What makes a handler that one handler: an object and, for a member function, which.
struct HandlerIdentity {
    const void* object = nullptr;
    std::array<char, 2 * sizeof(void*)> method{};

    bool operator==(const HandlerIdentity&) const = default;
};

struct Handler {
    HandlerIdentity identity;
    EntityId owner;
    std::shared_ptr<void> function;
    std::uint64_t token = 0;
};

/// The handlers of one event, whatever its arguments. A change makes a new list, so a raise in progress keeps its own.
class HandlerList {
public:
    using Snapshot = std::shared_ptr<const std::vector<Handler>>;

    std::uint64_t Add(Handler handler);
    void RemoveToken(std::uint64_t token);
    void RemoveLast(const HandlerIdentity& identity);
    void RemoveObject(const void* object);
    void Clear() { m_handlers.reset(); }
    std::size_t CountLiving() const;
    Snapshot Handlers() const { return m_handlers; }

private:
    void RemoveIf(const std::function<bool(const Handler&)>& condition);

    Snapshot m_handlers;
    std::uint64_t m_lastToken = 0;
};

}  // namespace detail

/// The token of one attachment to an event. Dropping it leaves the handler attached; it may outlive the event.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::HandlerList> list, std::uint64_t token)
        : m_list(std::move(list)), m_token(token) {}

    void Cancel();

private:
    std::weak_ptr<detail::HandlerList> m_list;
    std::uint64_t m_token = 0;
};

/// Attachments that end together: on `Clear`, or with the holder.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { Clear(); }

    void operator+=(Subscription subscription) { m_subscriptions.push_back(std::move(subscription)); }
    void Clear();

private:
    std::vector<Subscription> m_subscriptions;
};

/// A multicast signal. Handlers run in the order they were added, over a snapshot, so they may add, remove and raise
/// freely. A handler that belongs to a destroyed component is skipped.
template <class... Args>
class Event {
public:
    using Function = std::function<void(Args...)>;

    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    Subscription Add(Function function) { return Attach({}, {}, std::move(function)); }

    /// Adds a member function of `object`, or any function on its behalf.
    template <class T, class Callable>
    Subscription Add(T* object, Callable callable) {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            return Attach(Identify(object, callable), OwnerOf(object),
                          [object, callable](Args... args) { (object->*callable)(args...); });
        } else {
            return Attach({object}, OwnerOf(object), std::move(callable));
        }
    }

    /// Removes the latest attachment of this member function, if there is one.
    template <class T, class Method>
    void Remove(T* object, Method method) {
        if (m_list) m_list->RemoveLast(Identify(object, method));
    }

    /// Removes everything that was added for `object`.
    void RemoveAll(const void* object) {
        if (m_list) m_list->RemoveObject(object);
    }

    void Clear() {
        if (m_list) m_list->Clear();
    }

    std::size_t Count() const { return m_list ? m_list->CountLiving() : 0; }
    bool IsEmpty() const { return Count() == 0; }

    /// Calls the handlers. What one throws ends the raise and reaches the caller.
    void Raise(Args... args) const {
        ForEachHandler([&](const Function& function, EntityId) { function(args...); });
    }

    /// Calls each handler behind the error boundary, so that one's failure does not cost the others their turn.
    void RaiseGuarded(Args... args) const {
        ForEachHandler([&](const Function& function, EntityId owner) {
            ErrorBoundary::Run("an event handler", EntityTable::Find(owner), [&] { function(args...); });
        });
    }

private:
    template <class Method>
    static detail::HandlerIdentity Identify(const void* object, Method method) {
        detail::HandlerIdentity identity{object};
        static_assert(sizeof method <= sizeof identity.method);
        std::memcpy(identity.method.data(), &method, sizeof method);
        return identity;
    }

    static EntityId OwnerOf(const Entity* entity) { return entity->Id(); }
    static EntityId OwnerOf(const void*) { return {}; }

    Subscription Attach(detail::HandlerIdentity identity, EntityId owner, Function function) {
        if (!function) return {};
        if (!m_list) m_list = std::make_shared<detail::HandlerList>();
        return {m_list, m_list->Add({identity, owner, std::make_shared<Function>(std::move(function))})};
    }

    template <class Visit>
    void ForEachHandler(const Visit& visit) const {
        const auto snapshot = m_list ? m_list->Handlers() : nullptr;
        if (!snapshot) return;
        for (const detail::Handler& handler : *snapshot) {
            if (EntityTable::IsOrphaned(handler.owner)) continue;
            visit(*static_cast<const Function*>(handler.function.get()), handler.owner);
        }
    }

    std::shared_ptr<detail::HandlerList> m_list;
};

/// Wraps a callback so that it does nothing once `owner` is destroyed; it may then capture `this` safely.
template <class Callback>
auto WhileAlive(const Entity& owner, Callback callback) {
    return [id = owner.Id(), callback = std::move(callback)](auto&&... args) {
        if (EntityTable::Find(id)) callback(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace engine
