/*
 * Keeps an event's handlers in a shared list that is not changed once built: adding or removing
 * builds another and swaps it in, so a raise holding the old one is undisturbed. Tokens link a
 * subscription to its handler.
 */
#include "engine/core/Event.h"

#include <algorithm>

namespace engine {
namespace detail {
namespace {

bool IsLiving(const Handler& handler) {
    return !EntityTable::IsOrphaned(handler.owner);
}

}  // namespace

std::uint64_t HandlerList::Add(Handler handler) {
    std::vector<Handler> handlers;
    // Handlers of destroyed owners are dropped here, so a growing list sheds them without anyone
    // detaching them.
    if (m_handlers) std::ranges::copy_if(*m_handlers, std::back_inserter(handlers), IsLiving);
    handler.token = ++m_lastToken;
    handlers.push_back(std::move(handler));
    m_handlers = std::make_shared<const std::vector<Handler>>(std::move(handlers));
    return m_lastToken;
}

void HandlerList::RemoveToken(std::uint64_t token) {
    RemoveIf([token](const Handler& handler) { return handler.token == token; });
}

void HandlerList::RemoveLast(const HandlerIdentity& identity) {
    if (!m_handlers) return;
    // The same method may be attached twice; the search from the back finds the later one, and its
    // token spares the earlier.
    const auto last = std::ranges::find(m_handlers->rbegin(), m_handlers->rend(), identity, &Handler::identity);
    if (last != m_handlers->rend()) RemoveToken(last->token);
}

void HandlerList::RemoveObject(const void* object) {
    RemoveIf([object](const Handler& handler) { return handler.identity.object == object; });
}

std::size_t HandlerList::CountLiving() const {
    return m_handlers ? std::ranges::count_if(*m_handlers, IsLiving) : 0;
}

void HandlerList::RemoveIf(const std::function<bool(const Handler&)>& condition) {
    if (!m_handlers) return;
    std::vector<Handler> handlers = *m_handlers;
    std::erase_if(handlers, condition);
    m_handlers = std::make_shared<const std::vector<Handler>>(std::move(handlers));
}

}  // namespace detail

void Subscription::Cancel() {
    // Does nothing when the event is gone, or on a second call, as the first one empties `m_list`.
    if (const auto list = std::exchange(m_list, {}).lock()) list->RemoveToken(m_token);
}

void Subscriptions::Clear() {
    for (Subscription& subscription : std::exchange(m_subscriptions, {})) subscription.Cancel();
}

}  // namespace engine
