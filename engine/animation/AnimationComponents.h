/*
 * Declares the call that registers the animation folder's component classes.
 */
#pragma once

namespace engine {

class ComponentRegistry;

void RegisterAnimationComponents(ComponentRegistry& registry);

}  // namespace engine
