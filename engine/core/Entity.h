#pragma once

#include "engine/core/PerRun.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Names an entity for as long as it lives, and nothing afterwards. The default names nothing.
struct EntityId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsEmpty() const { return generation == 0; }
    auto operator<=>(const EntityId&) const = default;
};

/// What a `Ref` can point at: a scene object or a component.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() = default;

    EntityId Id() const { return m_id; }
    /// True once its destruction has run. Its memory stays valid until the frame ends.
    bool IsDestroyed() const { return m_destroyed; }
    /// Where it is in the scene, for messages.
    virtual std::string Path() const = 0;

protected:
    Entity() = default;

private:
    friend class EntityTable;

    EntityId m_id;
    bool m_destroyed = false;
};

/// Owns every entity and tells the living from the dead.
class EntityTable {
public:
    static Entity* Find(EntityId id) {
        const EntityTable* table = PerRun<EntityTable>::Peek();
        if (!table || id.slot >= table->m_slots.size()) return nullptr;
        const Slot& slot = table->m_slots[id.slot];
        return slot.generation == id.generation ? slot.entity.get() : nullptr;
    }

    /// True when `owner` named an entity that is gone. Work without an owner is never orphaned.
    static bool IsOrphaned(EntityId owner) { return !owner.IsEmpty() && !Find(owner); }

    void Adopt(std::unique_ptr<Entity> entity);
    /// Ends the entity for every `Ref`, but keeps its memory until `ReleaseRetired`.
    void Retire(Entity& entity);
    void ReleaseRetired();

private:
    struct Slot {
        std::unique_ptr<Entity> entity;
        std::uint32_t generation = 1;
    };

    std::vector<Slot> m_slots;
    std::vector<std::uint32_t> m_freeSlots;
    std::vector<std::unique_ptr<Entity>> m_retired;
};

}  // namespace engine
