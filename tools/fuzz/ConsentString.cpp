// A consent string from the consent form: parsed or refused with `std::invalid_argument`.
#include "engine/core/Json.h"
#include "sdk/services/consent/TcfConsent.h"
#include "tools/fuzz/Fuzz.h"

using ZandrelGames::DataUsageConsent::TcfConsent;

// What Parse accepts is also turned into a value, so both steps see the input. A refusal is a
// normal outcome; any other exception escapes to the fuzzer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        TcfConsent::Parse(fuzz::Text(data, size)).ToValue();
    } catch (const std::invalid_argument&) {
    }
    return 0;
}

std::vector<std::string> fuzz::Seeds() {
    const engine::Value vectors = engine::ParseJson(Read(Repository() / "tests/data/consent-strings.json"));
    std::vector<std::string> seeds;
    // Takes the string of each test vector as one seed.
    for (const engine::Value& vector : vectors.AsList()) seeds.push_back(vector["string"].AsString());
    return seeds;
}
