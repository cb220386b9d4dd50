#pragma once

#include "sdk/foundation/inventory/Hollin.h"

#include <functional>
#include <vector>

namespace ZandrelGames::HollinModule {

/// Queries of the catalogue, in the order of the ids. They work before the inventory has started.
class ItemDatabase {
public:
    static std::vector<engine::Asset<Item>> GetItems() { return Filter(); }

    /// The items that are a `T` and, when there is a predicate, satisfy it.
    template <class T = Item>
    static std::vector<engine::Asset<T>> Filter(
        const std::type_identity_t<std::function<bool(const T&)>>& predicate = {}) {
        std::vector<engine::Asset<T>> found;
        for (const auto& [id, item] : Hollin::Config().itemDatabase) {
            const auto typed = std::dynamic_pointer_cast<T>(item);
            if (typed && (!predicate || predicate(*typed))) found.push_back(typed);
        }
        return found;
    }

    /// None when there is no such item, or it is no `T`.
    template <class T = Item>
    static engine::Asset<T> Find(std::string_view id) {
        return std::dynamic_pointer_cast<T>(Hollin::Config().FindItem(id));
    }
};

}  // namespace ZandrelGames::HollinModule
