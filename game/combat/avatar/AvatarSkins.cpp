/*
 * Turns the ids in the player's data into skin items, and puts their textures on renderers. The
 * getters differ in category, stored id and default; `SelectedItem` does the work for them and
 * replaces an unusable selection before it fetches the item.
 */
#include "game/combat/avatar/AvatarSkins.h"

#include "engine/render/Material.h"
#include "engine/render/drawables/Renderer.h"
#include "game/flow/progress/PlayerData.h"
#include "game/flow/shop/ShopManager.h"

namespace game {
namespace {

template <class Item>
Asset<Item> SelectedItem(ShopItemCategory category, std::string selectedId, const std::string& defaultId) {
    ShopManager& shop = *ShopManager::Instance();
    const ShopManager::Entry entry = shop.Find(selectedId);
    // The entry is tested first, because an unknown id has no category to read.
    if (!entry || entry->category != category || !ShopManager::IsUnlocked(selectedId)) {
        if (!ShopManager::IsUnlocked(defaultId)) ShopManager::UnlockItem(defaultId);
        // Changes the selection itself and not just this result; the default has been unlocked by
        // now, so it is owned when it is selected.
        shop.SetSelected(category, defaultId);
        selectedId = defaultId;
    }
    // Empty when the preview is of another item type, and `Dress` then leaves the renderer as it
    // is.
    return std::dynamic_pointer_cast<Item>(shop.GetSelectedPreview(selectedId));
}

void SetTextures(engine::Material& material, Asset<engine::Texture> base, Asset<engine::Texture> normals) {
    material.SetTexture(engine::Material::kMainTex, std::move(base));
    material.SetTexture(engine::Material::kBumpMap, std::move(normals));
}

}  // namespace

Asset<Models::WeaponItem> GetSelectedBow() {
    return SelectedItem<Models::WeaponItem>(ShopItemCategory::Bow, Models::PlayerData::SelectedGun(),
                                            ShopManager::Instance()->defaultBowId);
}

Asset<Models::ArmorItem> GetSelectedArmor() {
    return SelectedItem<Models::ArmorItem>(ShopItemCategory::Armor, Models::PlayerData::SelectedArmor(),
                                           ShopManager::Instance()->defaultArmorId);
}

Asset<Models::ArrowItem> GetSelectedArrow() {
    return SelectedItem<Models::ArrowItem>(ShopItemCategory::Arrow, Models::PlayerData::SelectedArrow(),
                                           ShopManager::Instance()->defaultArrowId);
}

void Dress(Ref<engine::Renderer> renderer, const Asset<Models::SkinItem>& skin) {
    if (!renderer || !skin) return;
    SetTextures(renderer->SharedMaterial(0), skin->GetTexture(), skin->GetNormalMap());
    // The second material is touched just for skins that name a second texture, so others can go
    // on a renderer with one.
    if (skin->texture2Name.empty()) return;
    SetTextures(renderer->SharedMaterial(1), skin->GetTexture2(), skin->GetNormalMap2());
}

}  // namespace game
