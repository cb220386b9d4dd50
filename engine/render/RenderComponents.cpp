/*
 * Hands the render component types to the registry it is given, and keeps no state of its own. The
 * types are template arguments, so a new component needs its header included here as well as its
 * name in one of the two lists.
 */
#include "engine/render/RenderComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/drawables/LineRenderer.h"
#include "engine/render/drawables/SkinnedMeshRenderer.h"
#include "engine/render/drawables/StaticBatch.h"
#include "engine/render/drawables/TrailRenderer.h"
#include "engine/render/world/Environment.h"
#include "engine/render/world/Light.h"
#include "engine/render/world/NightVisionEffect.h"
#include "engine/render/world/Scatter.h"
#include "engine/render/world/Terrain.h"
#include "engine/render/world/Water.h"

namespace engine {

void RegisterRenderComponents(ComponentRegistry& registry) {
    registry.Add<Camera, MeshRenderer, SkinnedMeshRenderer, TrailRenderer, LineRenderer, StaticBatch>();
    registry.Add<Environment, Light, NightVisionEffect, Terrain, Water, Scatter>();
}

}  // namespace engine
