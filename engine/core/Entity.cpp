/*
 * Gives each adopted entity a slot and, on retiring it, ends its id at once, while its memory
 * waits for the next release.
 */
#include "engine/core/Entity.h"

#include "engine/core/Ref.h"

namespace engine {

MissingReference::MissingReference(std::string_view typeName)
    : std::runtime_error("missing reference to " + std::string(typeName)) {}

void EntityTable::Adopt(std::unique_ptr<Entity> entity) {
    if (m_freeSlots.empty()) {
        m_freeSlots.push_back(static_cast<std::uint32_t>(m_slots.size()));
        m_slots.emplace_back();
    }
    const std::uint32_t index = m_freeSlots.back();
    m_freeSlots.pop_back();
    entity->m_id = {index, m_slots[index].generation};
    m_slots[index].entity = std::move(entity);
}

void EntityTable::Retire(Entity& entity) {
    if (std::exchange(entity.m_destroyed, true)) return;
    Slot& slot = m_slots[entity.m_id.slot];
    // `Find` compares generations, so ids handed out earlier stop matching even after the slot is
    // reused.
    ++slot.generation;
    m_retired.push_back(std::move(slot.entity));
    m_freeSlots.push_back(entity.m_id.slot);
}

void EntityTable::ReleaseRetired() {
    // The member is emptied first; an entity retired by a destructor here waits for the next
    // release.
    const auto released = std::exchange(m_retired, {});
}

}  // namespace engine
