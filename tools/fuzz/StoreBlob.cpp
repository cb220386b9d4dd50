// A store as the preferences keep it: Base64 text of an encrypted blob. Whatever the text, it opens as values or is
// refused with a `std::runtime_error`. The phrase is the one the seeds were sealed with.
#include "sdk/foundation/inventory/InventoryPayload.h"
#include "sdk/foundation/storage/Encryptor.h"
#include "sdk/foundation/storage/KoppleUtils.h"
#include "tools/fuzz/Fuzz.h"

using namespace ZandrelGames;
using KoppleModule::Encryptor;
using KoppleModule::KoppleUtils;

namespace {

constexpr std::string_view kPassPhrase =
    "TestVectorsOnly0123456789TestVectorsOnly0123456789TestVectorsOnly0123456789TestVectorsOnly0123456789";

void Open(std::string_view blob) {
    try {
        KoppleUtils::Deserialize(Encryptor::Decrypt(blob, kPassPhrase));
    } catch (const std::runtime_error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = [] {
        KoppleModule::StoredTypes::Register<HollinModule::Models::InventoryPayload>();
        return true;
    }();
    (void)registered;
    const std::string_view text = fuzz::Text(data, size);
    Open(text);
    try {
        Open(KoppleUtils::FromBase64(text));
    } catch (const std::runtime_error&) {
    }
    return 0;
}
