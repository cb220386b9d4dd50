// Walks of the elements under a canvas.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

#include <functional>
#include <optional>

namespace engine {

class Canvas;

/// An active object under a canvas, with what it inherits from those above it.
struct Element {
    SceneObject* object = nullptr;
    /// In the object's own space.
    Rect rect;
    float alpha = 1;
    bool isInteractable = true;
    bool blocksPointer = true;
    /// It is part of a button that is switched off.
    bool isDimmed = false;
    /// The screen pixels outside which it is cut off.
    std::optional<Rect> clip;

    bool ShowsAt(Vec2 screenPoint) const;
};

/// Visits them from back to front, leaving out nested canvases. `visit` must not change the hierarchy.
void VisitElements(const Canvas& canvas, const std::function<void(const Element&)>& visit);
/// The same for all screen canvases.
void VisitScreenElements(const std::function<void(const Element&)>& visit);

/// Lays out what is below the object, and then lets the object's own layout controllers have their say.
void LayOutTree(SceneObject& object, Include include);

/// A screen point in the object's own space; none while the object is scaled to nothing.
std::optional<Vec2> ScreenToLocal(const SceneObject& object, Vec2 screenPoint);
/// The screen pixels that a rectangle of the object's own space spans.
Rect LocalToScreen(const SceneObject& object, Rect rect);

/// The component of exactly that class: far cheaper than `FindComponent`, for the walks of every frame.
template <class T>
T* FindExactly(const SceneObject& object) {
    for (Component* component : object.Components()) {
        if (&component->Type() == &kComponentType<T>) return static_cast<T*>(component);
    }
    return nullptr;
}

}  // namespace engine
