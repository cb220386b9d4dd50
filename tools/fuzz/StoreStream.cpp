// The stream inside a store's blob: any bytes are read as values or refused with a `std::runtime_error`, and what is
// read can be written and read back.
#include "sdk/foundation/inventory/InventoryPayload.h"
#include "sdk/foundation/storage/KoppleUtils.h"
#include "sdk/services/notifications/Notification.h"
#include "tools/fuzz/Fuzz.h"

using namespace ZandrelGames;
using KoppleModule::KoppleUtils;
using KoppleModule::StoredTypes;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = [] {
        StoredTypes::Register<HollinModule::Models::InventoryPayload>();
        StoredTypes::Register<std::vector<PendraModule::Notification>>();
        return true;
    }();
    (void)registered;
    KoppleModule::StoredValues values;
    try {
        values = KoppleUtils::Deserialize(fuzz::Text(data, size));
    } catch (const std::runtime_error&) {
        return 0;
    }
    const KoppleModule::StoredValues again = KoppleUtils::Deserialize(KoppleUtils::Serialize(values));
    if (again.size() != values.size()) __builtin_trap();
    return 0;
}
