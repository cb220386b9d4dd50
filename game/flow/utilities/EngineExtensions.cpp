/*
 * Stateless helpers for scene objects, layers, screen projection and log lines that name their
 * component.
 */
#include "game/flow/utilities/EngineExtensions.h"

#include "engine/render/Camera.h"

namespace game::EngineExtensions {
namespace {

/// A little more than the way to the camera's plane, so that the point ends up ahead of it.
constexpr float kPastCameraPlane = 1.01f;

std::string Named(const engine::Component& component, std::string_view message) {
    return Format("[{0} ({1})]: {2}", component.Object().Name(), component.Type().name, message);
}

}  // namespace

Ref<SceneObject> RandomChild(const SceneObject& parent) {
    // An empty parent gives an empty reference, so callers have to check.
    if (parent.ChildCount() == 0) return {};
    return parent.Child(Random::Range(0, parent.ChildCount()));
}

bool Includes(engine::LayerMask mask, int layer) {
    // Wraps out-of-range layers by masking, which needs a layer count that is a power of two. The
    // highest layer is never included, even if the mask has it.
    const int wrapped = layer & (engine::kLayerCount - 1);
    return wrapped != engine::kLayerCount - 1 && mask.Contains(wrapped);
}

Vec2 WorldToScreenPointProjected(const engine::Camera& camera, Vec3 worldPosition) {
    const Vec3 forward = camera.Object().Forward();
    const float depth = glm::dot(forward, worldPosition - camera.Object().Position());
    // At depth -2 the point moves 2.02 forward and ends up 0.02 ahead of the plane. The epsilon
    // covers depth 0, where the factor alone would move nothing.
    if (depth <= 0) worldPosition -= forward * (depth * kPastCameraPlane - engine::kEpsilon);
    return Vec2(camera.WorldToScreenPoint(worldPosition));
}

void Log(const engine::Component& component, std::string_view message) {
    engine::Log::Info(Named(component, message));
}

void LogWarning(const engine::Component& component, std::string_view message) {
    engine::Log::Warning(Named(component, message));
}

void LogError(const engine::Component& component, std::string_view message) {
    engine::Log::Error(Named(component, message));
}

}  // namespace game::EngineExtensions
