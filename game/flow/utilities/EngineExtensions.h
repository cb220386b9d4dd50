#pragma once

#include "engine/Engine.h"

namespace engine {
class Camera;
}

namespace game::EngineExtensions {

/// Empty when it has no children.
Ref<SceneObject> RandomChild(const SceneObject& parent);
/// Layer 31 never counts.
bool Includes(engine::LayerMask mask, int layer);
/// A point behind the camera is first moved just ahead of it, so that it keeps to its own side of the screen.
Vec2 WorldToScreenPointProjected(const engine::Camera& camera, Vec3 worldPosition);

// These name the component before the message.
void Log(const engine::Component& component, std::string_view message);
void LogWarning(const engine::Component& component, std::string_view message);
void LogError(const engine::Component& component, std::string_view message);

template <class T>
Ref<T> TryGetComponentInChildrenAt(const SceneObject& parent, int index) {
    return index >= 0 && index < parent.ChildCount() ? parent.Child(index).GetComponent<T>() : Ref<T>();
}

template <class T>
Ref<T> TryGetComponentInRandomChild(const SceneObject& parent) {
    const Ref<SceneObject> child = RandomChild(parent);
    return child ? child->GetComponent<T>() : Ref<T>();
}

}  // namespace game::EngineExtensions
