#pragma once

#include "engine/Engine.h"
#include "sdk/foundation/framework/SingletonBehaviour.h"

namespace game {

/// Decorations for the screens.
class UIEffects : public ZandrelGames::Nubrel::SingletonBehaviour<UIEffects> {
public:
    Template ShineTemplate;

    static void Describe(engine::Fields<UIEffects>& fields);

    /// A burst that turns as it grows and shrinks away. `engine::kClear` keeps the template's colour.
    void Shine(Vec3 position, float size, float duration, float rotate, Color color = engine::kClear);
};

}  // namespace game
