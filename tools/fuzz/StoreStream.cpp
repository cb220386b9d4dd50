// The stream inside a store's blob: any bytes are read as values or refused with a `std::runtime_error`, and what is
// read is written and read back the same.
#include "engine/core/Json.h"
#include "sdk/foundation/storage/KoppleUtils.h"
#include "tools/fuzz/Fuzz.h"
#include "tools/fuzz/Stores.h"

using namespace ZandrelGames;
using KoppleModule::KoppleUtils;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::RegisterStoredTypes();
    KoppleModule::StoredValues values;
    try {
        values = KoppleUtils::Deserialize(fuzz::Text(data, size));
    } catch (const std::runtime_error&) {
        return 0;
    }
    const std::string written = KoppleUtils::Serialize(values);
    if (KoppleUtils::Serialize(KoppleUtils::Deserialize(written)) != written) __builtin_trap();
    return 0;
}

/// The streams of the test stores.
std::vector<std::string> fuzz::Seeds() {
    const engine::Value stores = engine::ParseJson(Read(Repository() / "tests/data/stores.json"));
    std::vector<std::string> seeds;
    for (const engine::Value& store : stores["stores"].AsList())
        seeds.push_back(KoppleUtils::FromBase64(store["plaintext"].AsString()));
    return seeds;
}
