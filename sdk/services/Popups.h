#pragma once

#include "engine/assets/Template.h"

namespace ZandrelGames {

/// Shows one of the SDK's popups, which stay through a change of scene, and returns the `View` on its root. Nothing is
/// shown when the template is missing or has no such view.
template <class View>
engine::Ref<View> OpenPopup(const engine::Template& source) {
    if (!source) return {};
    engine::SceneObject& popup = engine::Instantiate(source);
    popup.KeepAcrossScenes();
    const engine::Ref<View> view = popup.GetComponent<View>();
    if (!view) engine::DestroyImmediate(popup);
    return view;
}

}  // namespace ZandrelGames
