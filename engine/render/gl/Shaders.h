#pragma once

#include "engine/render/gl/Program.h"

namespace engine::gl {

/// Switches: LIT, SHADOWS, TEXTURE, BUMP, LAMPS, WATER, TRANSPARENT, GLOSS. LAMP_COUNT must be defined.
extern const ShaderSource kSurfaceShader;
extern const ShaderSource kShadowShader;
/// Switches: TEXTURE, DISTANCE_FIELD, DESATURATE.
extern const ShaderSource kFlatShader;
extern const ShaderSource kNightVisionShader;
extern const ShaderSource kEdgeFilterShader;

}  // namespace engine::gl
