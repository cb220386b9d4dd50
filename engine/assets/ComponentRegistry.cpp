/*
 * Maps the names that templates use to component types, held by address and not owned.
 */
#include "engine/assets/ComponentRegistry.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Instance() {
    return PerRun<ComponentRegistry>::Get();
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    const auto found = m_types.find(name);
    return found == m_types.end() ? nullptr : found->second;
}

void ComponentRegistry::Add(std::string_view name, const ComponentType& type) {
    // Adding a class again under its name changes nothing; a different class throws.
    if (m_types.emplace(name, &type).first->second != &type) {
        throw std::logic_error(Format("two component classes are named {0}", name));
    }
}

}  // namespace engine
