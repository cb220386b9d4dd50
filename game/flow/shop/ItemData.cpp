/*
 * Registers the fields of the shop's item types and gives each kind of skin its default texture
 * names. The constructors set the root folder and file names, folderName picks the skin, and Find
 * joins them when a getter is called. The items keep only names, not the textures themselves.
 */
#include "game/flow/shop/ItemData.h"

#include "engine/render/Texture.h"
#include "engine/ui/graphics/Sprite.h"

namespace Models {
namespace {

constexpr const char* kLauncherSkins = "WeaponSkins/Rpg_Skins";
// Shared by the second texture of a WeaponItem and the first of an ArrowItem, which also have the
// same root, so a change here affects both.
constexpr const char* kProjectileTexture = "aiStandardSurface5_Base_Color";
constexpr const char* kProjectileNormalMap = "aiStandardSurface5_Normal_OpenGL";

}  // namespace

void ItemData::Describe(engine::Fields<ItemData>& fields) {
    // Brings in the base's fields, so a SkinItem registers those of Item and ItemData before its
    // own. CanBuy is not registered, as it belongs to the current run.
    fields.Extends<Item>();
    fields.Add("spritePath", &ItemData::spritePath);
    fields.Add("itemType", &ItemData::itemType);
    fields.Add("rewardValue", &ItemData::rewardValue);
}

Asset<engine::Sprite> ItemData::getSprite() const {
    return engine::Assets::Find<engine::Sprite>(spritePath);
}

void SkinItem::Describe(engine::Fields<SkinItem>& fields) {
    fields.Extends<ItemData>();
    fields.Add("rootPath", &SkinItem::rootPath);
    fields.Add("folderName", &SkinItem::folderName);
    fields.Add("textureName", &SkinItem::textureName);
    fields.Add("normalMapName", &SkinItem::normalMapName);
    fields.Add("texture2Name", &SkinItem::texture2Name);
    fields.Add("normalMap2Name", &SkinItem::normalMap2Name);
}

Asset<engine::Texture> SkinItem::Find(const std::string& name) const {
    // A WeaponItem with folderName "Blue" looks for
    // "WeaponSkins/Rpg_Skins/Blue/aiStandardSurface4_Base_Color" as its main texture.
    return engine::Assets::Find<engine::Texture>(rootPath + "/" + folderName + "/" + name);
}

WeaponItem::WeaponItem() {
    rootPath = kLauncherSkins;
    textureName = "aiStandardSurface4_Base_Color";
    normalMapName = "aiStandardSurface4_Normal_OpenGL";
    texture2Name = kProjectileTexture;
    normalMap2Name = kProjectileNormalMap;
}

void WeaponItem::Describe(engine::Fields<WeaponItem>& fields) {
    fields.Extends<SkinItem>();
    fields.Add("gunStability", &WeaponItem::gunStability);
    fields.Add("gunDamege", &WeaponItem::gunDamege);
    fields.Add("gunAmmo", &WeaponItem::gunAmmo);
}

ArmorItem::ArmorItem() {
    rootPath = "Player_Textures";
    textureName = "Ch15_body_Base_Color";
    normalMapName = "Ch15_body_Normal_OpenGL";
    texture2Name = "Ch15_body1_Base_Color";
    normalMap2Name = "Ch15_body1_Normal_OpenGL";
}

// Sets only the first pair of names; the second pair is for skins with two materials.
ArrowItem::ArrowItem() {
    rootPath = kLauncherSkins;
    textureName = kProjectileTexture;
    normalMapName = kProjectileNormalMap;
}

void CoinItem::Describe(engine::Fields<CoinItem>& fields) {
    fields.Extends<ItemData>();
    fields.Add("Amount", &CoinItem::Amount);
}

}  // namespace Models
