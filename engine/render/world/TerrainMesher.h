#pragma once

#include "engine/render/model/Mesh.h"

namespace engine {

class Terrain;

/// A terrain's coloured facets, in chunks that can be culled. Facets are cut along the edges of coloured areas.
std::vector<Mesh> MeshTerrain(const Terrain& terrain);

}  // namespace engine
