#pragma once

#include "sdk/foundation/inventory/InventoryPayload.h"
#include "sdk/foundation/storage/StoredType.h"
#include "sdk/services/notifications/Notification.h"

namespace fuzz {

/// The types that the game's modules register before they open their stores, once.
inline void RegisterStoredTypes() {
    static const bool registered = [] {
        using namespace ZandrelGames;
        KoppleModule::StoredTypes::Register<HollinModule::Models::InventoryPayload>();
        KoppleModule::StoredTypes::Register<std::vector<PendraModule::Notification>>();
        return true;
    }();
    (void)registered;
}

}  // namespace fuzz
