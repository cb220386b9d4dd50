#pragma once

#include "engine/assets/Assets.h"

#include <string>

namespace ZandrelGames::HollinModule {

/// One kind of thing that a player can own.
class Item : public engine::DataAsset {
public:
    std::string id;
    std::string title;
    /// 0 or less means no maximum.
    int maxQuantity = 0;

    static void Describe(engine::Fields<Item>& fields);
    static engine::Asset<Item> Create(std::string id, std::string title, int maxQuantity);

    const std::string& Id() const { return id; }
    const std::string& Title() const { return title; }
    int MaxQuantity() const { return maxQuantity; }
    std::string ToString() const;
};

}  // namespace ZandrelGames::HollinModule
