#pragma once

#include "engine/Engine.h"
#include "sdk/foundation/inventory/Item.h"

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace Models {

using ZandrelGames::HollinModule::Item;

/// How an item is had: for coins, from the buy button without coins, or for coins or videos.
enum class Type { gameItem, freeItem, adItem };

/// An item that the shop sells.
class ItemData : public Item {
public:
    std::string spritePath;
    Type itemType = Type::gameItem;
    /// How many videos unlock it; 0 when none do.
    int rewardValue = 0;
    /// The shop has offered it in this run.
    bool CanBuy = false;

    static void Describe(engine::Fields<ItemData>& fields);

    /// None when there is no such picture.
    Asset<engine::Sprite> getSprite() const;
};

/// An item that dresses a model in the textures of "rootPath/folderName". One that is not there is none.
class SkinItem : public ItemData {
public:
    std::string rootPath;
    std::string folderName;
    std::string textureName;
    std::string normalMapName;
    /// For a second material.
    std::string texture2Name;
    std::string normalMap2Name;

    static void Describe(engine::Fields<SkinItem>& fields);

    Asset<engine::Texture> GetTexture() const { return Find(textureName); }
    Asset<engine::Texture> GetNormalMap() const { return Find(normalMapName); }
    Asset<engine::Texture> GetTexture2() const { return Find(texture2Name); }
    Asset<engine::Texture> GetNormalMap2() const { return Find(normalMap2Name); }

private:
    Asset<engine::Texture> Find(const std::string& name) const;
};

/// A launcher skin, with the values that selecting it gives the launcher.
class WeaponItem : public SkinItem {
public:
    float gunStability = 0;
    int gunDamege = 0;
    int gunAmmo = 0;

    WeaponItem();
    static void Describe(engine::Fields<WeaponItem>& fields);
};

class ArmorItem : public SkinItem {
public:
    ArmorItem();
};

/// A projectile skin.
class ArrowItem : public SkinItem {
public:
    ArrowItem();
};

class CoinItem : public ItemData {
public:
    int Amount = 0;

    static void Describe(engine::Fields<CoinItem>& fields);
};

}  // namespace Models
