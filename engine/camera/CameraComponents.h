/*
 * Declares the single call that registers the camera components.
 */
#pragma once

namespace engine {

class ComponentRegistry;

void RegisterCameraComponents(ComponentRegistry& registry);

}  // namespace engine
