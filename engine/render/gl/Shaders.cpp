/*
 * Lights surfaces, draws shadow casters, and paints flat pictures and full-picture effects, with
 * GLSL texts whose switches choose the parts that are compiled. A surface's sunlight travels apart
 * from its other light only when bumps or shadows must still scale it for each pixel; otherwise
 * the vertex stage adds both together. Its normal matrix is made of cross products, which carry
 * the sign of the model's determinant, so handedness has to undo that sign for mirrored models.
 * Transparent results are premultiplied by alpha, fog included. The flat shaders share one vertex
 * stage and so the meaning of u_draw[0].
 */
#include "engine/render/gl/Shaders.h"

namespace engine::gl {

// A software rasteriser pays for every fragment and every varying, so all that can be is worked out for each vertex.
const ShaderSource kSurfaceShader{.shared = R"(
struct Lamp {
    vec4 position;   // w: 1 / range
    vec4 direction;  // w: the cosine at the cone's edge
    vec4 color;
};

layout(std140) uniform View {
    mat4 viewProjection;
    mat4 shadowMatrix;
    vec4 eye;       // w: the time
    vec4 toSun;     // w: how far shadow lookups stand off a surface
    vec4 sunLight;  // w: a texel of the shadow map
    vec4 skyLight;
    vec4 groundLight;
    vec4 fogColor;
    vec4 fogRange;  // the start, 1 / the length
    Lamp lamps[LAMP_COUNT];
};

#if defined(BUMP) || defined(LAMPS) || defined(WATER)
#define PER_PIXEL
VARYING vec3 v_position;
VARYING vec3 v_normal;
VARYING vec3 v_albedo;
#endif
VARYING vec4 v_color;  // without the sun, if that comes apart
VARYING vec4 v_more;   // the texture coordinates, the fog, how much of what is behind it covers
#if defined(SHADOWS) || defined(BUMP)
#define SUN_APART
VARYING vec3 v_sunColor;
#endif
#ifdef SHADOWS
VARYING vec3 v_shadowPoint;
#endif

// Rises quickly, so that walls under a high sun are bright too.
float SunShare(vec3 normal) {
    float facing = max(dot(normal, toSun.xyz), 0.0);
    return facing * 1.5 / (facing + 0.5);
}
)",
                                  .vertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in float a_emission;

uniform vec4 u_draw[7];

void main() {
    mat4 model = mat4(u_draw[0], u_draw[1], u_draw[2], u_draw[3]);
    vec4 color = a_color * u_draw[4];
    vec4 uvTransform = u_draw[5];
    float gloss = u_draw[6].x, covers = u_draw[6].y, fogged = u_draw[6].z, handedness = u_draw[6].w;

    vec3 position = (model * vec4(a_position, 1.0)).xyz;
    gl_Position = viewProjection * vec4(position, 1.0);
    v_more = vec4(a_uv * uvTransform.xy + uvTransform.zw, (gl_Position.w - fogRange.x) * fogRange.y * fogged, covers);
    v_color = color;

#ifdef LIT
    vec3 x = model[0].xyz, y = model[1].xyz, z = model[2].xyz;
    vec3 normal = normalize(mat3(cross(y, z), cross(z, x), cross(x, y)) * a_normal) * handedness;
    vec3 albedo = color.rgb * (1.0 - a_emission);
    vec3 ambient = mix(groundLight.rgb, skyLight.rgb, normal.y * 0.5 + 0.5) * (1.0 + 0.1 * dot(normal.xz, toSun.xz));
    vec3 sunColor = sunLight.rgb * albedo;
#ifdef GLOSS
    vec3 halfway = normalize(normalize(eye.xyz - position) + toSun.xyz);
    sunColor += sunLight.rgb * (gloss * pow(max(dot(normal, halfway), 0.0), 16.0) * 1.5);
#endif
#ifndef BUMP
    sunColor *= SunShare(normal);
#endif
    v_color.rgb = albedo * ambient + color.rgb * a_emission;
#ifdef SUN_APART
    v_sunColor = sunColor;
#else
    v_color.rgb += sunColor;
#endif
#ifdef SHADOWS
    v_shadowPoint = (shadowMatrix * vec4(position + normal * toSun.w, 1.0)).xyz;
#endif
#ifdef PER_PIXEL
    v_position = position;
    v_normal = normal;
    v_albedo = albedo;
#endif
#endif
}
)",
                                  .fragment = R"(
uniform sampler2D u_texture;
uniform sampler2D u_bumpMap;
uniform highp sampler2DShadow u_shadowMap;
out vec4 o_color;

#ifdef SHADOWS
float Sunshine() {
    vec3 offset = vec3(0.45, 0.3, 0.0) * sunLight.w;
    float lit = 0.5 * (texture(u_shadowMap, v_shadowPoint + offset) + texture(u_shadowMap, v_shadowPoint - offset));
    vec3 fromCentre = abs(v_shadowPoint - 0.5);
    return max(lit, clamp(max(fromCentre.x, max(fromCentre.y, fromCentre.z)) * 16.0 - 7.0, 0.0, 1.0));
}
#endif

#ifdef BUMP
vec3 Bumped(vec3 normal) {
    vec3 acrossX = cross(dFdy(v_position), normal), acrossY = cross(normal, dFdx(v_position));
    vec2 uvX = dFdx(v_more.xy), uvY = dFdy(v_more.xy);
    vec3 alongU = acrossX * uvX.x + acrossY * uvY.x, alongV = acrossX * uvX.y + acrossY * uvY.y;
    float scale = sign(dot(dFdx(v_position), acrossX)) * inversesqrt(max(dot(alongU, alongU), 1e-30));
    vec3 bump = texture(u_bumpMap, v_more.xy).xyz * 2.0 - 1.0;
    return normalize((alongU * bump.x - alongV * bump.y) * scale + normal * bump.z);
}
#endif

#ifdef LAMPS
vec3 LampLight(Lamp lamp, vec3 normal) {
    vec3 offset = (lamp.position.xyz - v_position) * lamp.position.w;
    float reach = dot(offset, offset);
    vec3 toLamp = offset * inversesqrt(reach + 1e-8);
    float cone = clamp((-dot(toLamp, lamp.direction.xyz) - lamp.direction.w) / (1.0 - lamp.direction.w) * 2.5, 0.0, 1.0);
    float falloff = max(1.0 - reach, 0.0);
    return lamp.color.rgb * (cone * falloff * falloff * clamp(dot(normal, toLamp) * 0.65 + 0.35, 0.0, 1.0));
}
#endif

#ifdef WATER
vec3 Rippled(vec3 color) {
    float near = texture(u_texture, v_position.xz * 0.055 + eye.w * vec2(0.012, 0.02)).a;
    float far = texture(u_texture, v_position.xz * -0.031 + eye.w * vec2(0.014, -0.006)).a;
    float glancing = 1.0 - abs(normalize(eye.xyz - v_position).y);
    glancing *= glancing;
    vec3 foam = skyLight.rgb + sunLight.rgb;
    return mix(mix(color, fogColor.rgb, glancing * glancing * 0.3), foam, (near + far) * 0.22 + near * far * 0.6);
}
#endif

void main() {
    vec3 color = v_color.rgb;
    float alpha = v_color.a;
#ifdef PER_PIXEL
    vec3 normal = v_normal;
#endif
#ifdef SUN_APART
    vec3 sunColor = v_sunColor;
#ifdef BUMP
    normal = Bumped(normalize(normal));
    sunColor *= SunShare(normal);
#endif
#ifdef SHADOWS
    sunColor *= Sunshine();
#endif
    color += sunColor;
#endif
#ifdef LAMPS
    for (int i = 0; i < LAMP_COUNT; ++i) color += v_albedo * LampLight(lamps[i], normal);
#endif
#ifdef WATER
    color = Rippled(color);
#endif

    float fog = clamp(v_more.z, 0.0, 1.0);
#ifdef TRANSPARENT
    vec4 result = vec4(color * alpha, alpha);
#ifdef TEXTURE
    result *= texture(u_texture, v_more.xy);
#endif
    result.a *= v_more.w;
    o_color = vec4(mix(result.rgb, fogColor.rgb * result.a, fog), result.a);
#else
#ifdef TEXTURE
    vec4 texel = texture(u_texture, v_more.xy);
    color *= texel.rgb + (1.0 - texel.a);
#endif
    o_color = vec4(mix(color, fogColor.rgb, fog), 1.0);
#endif
}
)"};

// Only depth is wanted, so the fragment stage is empty and the rasteriser writes the depth by
// itself. The four vectors are the columns of one matrix, the projection times the item's own,
// which ShadowMap::Draw multiplies beforehand and passes with a count of 4; the array's length has
// to stay in step with that. No texture is read, so a caster throws the full outline of its
// triangles.
const ShaderSource kShadowShader{.vertex = R"(
layout(location = 0) in vec3 a_position;
uniform vec4 u_draw[4];

void main() {
    gl_Position = mat4(u_draw[0], u_draw[1], u_draw[2], u_draw[3]) * vec4(a_position, 1.0);
}
)",
                                 .fragment = "void main() {}"};

namespace {

// Both stages use these declarations, so VARYING has to become an output in the vertex stage and
// an input in the fragment stage. The vertex stage reads u_draw[0]; the other two are left to the
// fragment stages, which give them meanings of their own. The edge filter also reads u_draw[0].xy,
// as the size of the texture whose neighbours it fetches. The weights of kLuminance add up to 1,
// so grey keeps its brightness.
constexpr std::string_view kFlatShared = R"(
uniform vec4 u_draw[3];
VARYING vec2 v_uv;
VARYING vec4 v_color;
const vec3 kLuminance = vec3(0.3, 0.55, 0.15);
)";

// Positions are in pixels from the top left corner with y running down, and the factor -1 turns
// them to clip space, where y runs up. On a screen of 800 by 600, (400, 150) becomes (0, -0.5) and
// then (0, 0.5). The colour leaves premultiplied by its alpha. With covers at 0 the alpha becomes
// 0 while the colour stays, so a blend that weakens the background by alpha then purely adds
// light.
constexpr std::string_view kFlatVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;

void main() {
    vec2 screenSize = u_draw[0].xy;
    float covers = u_draw[0].z;
    gl_Position = vec4((a_position / screenSize * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
    v_uv = a_uv;
    v_color = vec4(a_color.rgb, covers) * a_color.a;
}
)";

}  // namespace

// Dividing field - edge by the field's change over one pixel gives the distance to the edge in
// pixels, so the soft rim stays about a pixel wide at different scales. With an edge of 0.5, a
// field of 0.55 and a change of 0.2, the cover is 0.25 + 0.5 = 0.75. The limit of 1e-4 avoids a
// division by zero where the field is flat. DISTANCE_FIELD wins if TEXTURE is defined too. The
// cover scales all four channels because the colour is premultiplied.
const ShaderSource kFlatShader{kFlatShared, kFlatVertex, R"(
uniform sampler2D u_texture;
out vec4 o_color;

void main() {
    float edge = u_draw[1].x, saturation = u_draw[1].y;
    o_color = v_color;
#if defined(DISTANCE_FIELD)
    float field = texture(u_texture, v_uv).a;
    o_color *= clamp((field - edge) / max(length(vec2(dFdx(field), dFdy(field))), 1e-4) + 0.5, 0.0, 1.0);
#elif defined(TEXTURE)
    o_color *= texture(u_texture, v_uv);
#endif
#ifdef DESATURATE
    o_color.rgb = mix(vec3(dot(o_color.rgb, kLuminance)), o_color.rgb, saturation);
#endif
}
)"};

// The exponential keeps bright places below 1: with a gain of 1, a brightness of 1 gives 0.5 and
// one of 2 gives 0.75. Grain comes after that and is the same all over a cell; changing
// u_draw[2].zw gives the cells other speckles. The vignette takes v_uv as running from 0 to 1 over
// the picture: the squared distance is 0 in the centre and 2 in the corners, past the limit of
// 1.5, so the corners lose the full share.
const ShaderSource kNightVisionShader{kFlatShared, kFlatVertex, R"(
uniform sampler2D u_texture;
out vec4 o_color;

float Speckle(vec2 at) {
    vec3 mixed = fract(at.xyx * 0.1031);
    mixed += dot(mixed, mixed.yzx + 33.33);
    return fract((mixed.x + mixed.y) * mixed.z) - 0.5;
}

void main() {
    float gain = u_draw[1].x, grain = u_draw[1].y, vignette = u_draw[1].z;
    vec2 grainCell = floor(v_uv * u_draw[2].xy) + u_draw[2].zw;

    // Warm colours count for most, so that people stand out from the ground.
    vec3 seen = texture(u_texture, v_uv).rgb;
    float light = 1.0 - exp2(-gain * (dot(seen, kLuminance) + 1.5 * max(seen.r - 1.4 * seen.g, 0.0)));
    light += Speckle(grainCell) * grain;
    vec2 fromCentre = v_uv * 2.0 - 1.0;
    light *= 1.0 - vignette * smoothstep(0.3, 1.5, dot(fromCentre, fromCentre));
    o_color = vec4(v_color.rgb * light + smoothstep(0.7, 1.1, light) * 0.7, 1.0);
}
)"};

// Finds the direction of an edge from the four diagonal neighbours and blurs along it. The neighbours are read
// unfiltered, which costs a software rasteriser a quarter of a filtered read.
const ShaderSource kEdgeFilterShader{kFlatShared, kFlatVertex, R"(
uniform sampler2D u_texture;
out vec4 o_color;

vec3 Seen(vec2 pixels) {
    return textureLod(u_texture, v_uv + pixels * u_draw[1].xy, 0.0).rgb;
}

float Neighbour(ivec2 pixel, ivec2 offset) {
    ivec2 last = ivec2(u_draw[0].xy) - 1;
    return dot(texelFetch(u_texture, clamp(pixel + offset, ivec2(0), last), 0).rgb, kLuminance);
}

void main() {
    ivec2 pixel = ivec2(v_uv * u_draw[0].xy);
    float rising = 0.5 * (Neighbour(pixel, ivec2(-1, 1)) - Neighbour(pixel, ivec2(1, -1)));
    float falling = 0.5 * (Neighbour(pixel, ivec2(1, 1)) - Neighbour(pixel, ivec2(-1, -1)));
    vec2 along = vec2(rising + falling, rising - falling);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.04), -3.0, 3.0) * 0.3;
    o_color = vec4(0.5 * (Seen(along) + Seen(-along)), 1.0);
}
)"};

}  // namespace engine::gl
