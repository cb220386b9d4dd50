/*
 * Declares the call that makes the UI's components known.
 */
#pragma once

namespace engine {

class ComponentRegistry;

void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace engine
