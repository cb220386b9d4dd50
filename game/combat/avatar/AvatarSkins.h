#pragma once

#include "game/flow/shop/ItemData.h"

namespace engine {
class Renderer;
}

namespace game {

// The selected skins. A selection that is blank, of another category or not owned gives way to the default.
Asset<Models::WeaponItem> GetSelectedBow();
Asset<Models::ArmorItem> GetSelectedArmor();
Asset<Models::ArrowItem> GetSelectedArrow();

/// Gives the renderer's shared materials the skin's textures. Does nothing without either.
void Dress(Ref<engine::Renderer> renderer, const Asset<Models::SkinItem>& skin);

}  // namespace game
