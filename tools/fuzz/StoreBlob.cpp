// A store as it is kept: Base64 text of an encrypted blob. Whatever the text, it opens as values or is refused with a
// `std::runtime_error`. The pass phrase is the one that the test stores, the seeds, were sealed with.
#include "engine/core/Json.h"
#include "sdk/foundation/storage/Encryptor.h"
#include "sdk/foundation/storage/KoppleUtils.h"
#include "tools/fuzz/Fuzz.h"
#include "tools/fuzz/Stores.h"

using namespace ZandrelGames;
using KoppleModule::Encryptor;
using KoppleModule::KoppleUtils;

namespace {

const engine::Value& TestStores() {
    static const engine::Value stores = engine::ParseJson(fuzz::Read(fuzz::Repository() / "tests/data/stores.json"));
    return stores;
}

void Open(std::string_view blob) {
    static const std::string passPhrase = TestStores()["passPhrase"].AsString();
    try {
        KoppleUtils::Deserialize(Encryptor::Decrypt(blob, passPhrase));
    } catch (const std::runtime_error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::RegisterStoredTypes();
    const std::string_view text = fuzz::Text(data, size);
    Open(text);
    try {
        Open(KoppleUtils::FromBase64(text));
    } catch (const std::runtime_error&) {
    }
    return 0;
}

std::vector<std::string> fuzz::Seeds() {
    std::vector<std::string> seeds;
    for (const engine::Value& store : TestStores()["stores"].AsList()) seeds.push_back(store["blob"].AsString());
    return seeds;
}
