// A consent string from the consent form: parsed or refused with `std::invalid_argument`.
#include "sdk/services/consent/TcfConsent.h"
#include "tools/fuzz/Fuzz.h"

using ZandrelGames::DataUsageConsent::TcfConsent;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        TcfConsent::Parse(fuzz::Text(data, size)).ToValue();
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
