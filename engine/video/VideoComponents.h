/*
 * Declares the registration of the video components, needing no video headers.
 */
#pragma once

namespace engine {

class ComponentRegistry;

void RegisterVideoComponents(ComponentRegistry& registry);

}  // namespace engine
