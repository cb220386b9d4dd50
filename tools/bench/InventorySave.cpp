/*
 * Times the steps that turn a 40-item inventory into the text of a save: serializing, encrypting
 * and encoding as Base64.
 */
#include "sdk/foundation/framework/ZGUtility.h"
#include "sdk/foundation/inventory/InventoryPayload.h"
#include "sdk/foundation/storage/Encryptor.h"
#include "sdk/foundation/storage/Kopple.h"
#include "sdk/foundation/storage/KoppleUtils.h"
#include "tools/bench/Benchmarks.h"

namespace bench {

void InventorySave() {
    using namespace ZandrelGames::KoppleModule;
    using ZandrelGames::HollinModule::Models::InventoryPayload;

    const BareEngine engine;
    StoredTypes::Register<InventoryPayload>();
    InventoryPayload payload;
    for (int i = 0; i < 40; ++i) payload.items.push_back({engine::Format("qp-Weapon-Skin{0}", i), i});
    // Looked up once outside the timed step, so reading the configuration does not count, whereas
    // wrapping the payload in a StoredValue does.
    const std::string& passPhrase = ZandrelGames::Nubrel::ZGUtility::Config<KoppleConfig>().PassPhrase;

    Measure("One save of a 40-item inventory, before the disk", 500, [&] {
        const StoredValues values{{"inventory", StoredValue::Of(payload)}};
        KoppleUtils::ToBase64(Encryptor::Encrypt(KoppleUtils::Serialize(values), passPhrase));
    });
}

}  // namespace bench
