// Values from a remote settings provider, and those read back from the cache, applied to the remote fields of real
// configurations. Each is narrowed and applied, or refused with a `std::runtime_error` that leaves the field as it was.
#include "sdk/analytics/remoteconfig/TaggedField.h"
#include "sdk/services/crosspromo/CrestelConfig.h"
#include "sdk/services/forceupdate/GildraConfig.h"
#include "tools/fuzz/Fuzz.h"

#include <fuzzer/FuzzedDataProvider.h>

using namespace ZandrelGames;
using SolvaneModule::RemoteAsset;
using SolvaneModule::TaggedField;

namespace {

template <class T>
RemoteAsset Asset() {
    return {std::make_shared<T>(), std::make_shared<T>(), engine::TypeName<T>(), &engine::SchemaOf<T>(),
            SolvaneModule::UseAsDefault::No};
}

std::vector<TaggedField> RemoteFields() {
    std::vector<TaggedField> fields;
    for (const RemoteAsset& asset : {Asset<CrestelModule::CrestelConfig>(), Asset<GildraModule::GildraConfig>()}) {
        for (const engine::Field& field : asset.schema->Fields()) {
            if (!field.RemoteKey().empty()) fields.emplace_back(asset, field);
        }
    }
    return fields;
}

/// As a provider answers: a scalar of some kind, or text, which may be JSON.
engine::Value Answer(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 5)) {
        case 0: return input.ConsumeBool();
        case 1: return input.ConsumeIntegral<std::int64_t>();
        case 2: return input.ConsumeIntegral<int>();
        case 3: return input.ConsumeFloatingPoint<double>();
        case 4: return engine::Value();
        default: return input.ConsumeRandomLengthString();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<TaggedField> fields = RemoteFields();
    FuzzedDataProvider input(data, size);
    while (input.remaining_bytes() > 0) {
        const TaggedField& field = fields[input.ConsumeIntegralInRange<std::size_t>(0, fields.size() - 1)];
        const engine::Value answer = Answer(input);
        try {
            field.Apply(field.Narrow(answer));
        } catch (const std::runtime_error&) {
        }
        try {
            field.Apply(answer);
        } catch (const std::runtime_error&) {
        }
        field.ExtractValue();
    }
    return 0;
}
