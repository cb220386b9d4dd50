/*
 * Copies share one locked queue through a shared_ptr, which keeps it alive for as long as a copy
 * exists.
 */
#include "engine/core/Dispatcher.h"

#include <mutex>

namespace engine {

struct Dispatcher::Queue {
    std::mutex mutex;
    std::vector<Action> work;
};

Dispatcher::Dispatcher() : m_queue(std::make_shared<Queue>()) {}

Dispatcher& Dispatcher::Main() {
    return PerRun<Dispatcher>::Get();
}

void Dispatcher::Post(Action work) const {
    const std::scoped_lock lock(m_queue->mutex);
    m_queue->work.push_back(std::move(work));
}

void Dispatcher::RunPending() {
    std::vector<Action> pending;
    {
        const std::scoped_lock lock(m_queue->mutex);
        // Taking the work out frees the lock before it runs, so work may post more without
        // deadlock; that waits for the next call.
        pending.swap(m_queue->work);
    }
    for (const Action& work : pending) ErrorBoundary::Run("dispatched work", nullptr, work);
}

}  // namespace engine
