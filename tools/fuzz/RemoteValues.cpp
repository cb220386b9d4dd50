// Values from a remote settings provider, and those read back from the cache, applied to the remote fields of every
// configuration that the game tags, each starting from its packaged asset. A value is narrowed, kept in the cache's
// form and applied, or refused with a `std::runtime_error` that leaves the field as it was; what a field then holds is
// kept across a relaunch.
#include "game/flow/notifications/SampleNotifications.h"
#include "sdk/ads/OrvexConfig.h"
#include "sdk/ads_applovin/ApplovinMediationServiceConfig.h"
#include "sdk/analytics/remoteconfig/TaggedField.h"
#include "sdk/foundation/startup/GameConfig.h"
#include "sdk/foundation/storage/KoppleUtils.h"
#include "sdk/foundation/storage/StoredValue.h"
#include "sdk/services/crosspromo/CrestelConfig.h"
#include "sdk/services/forceupdate/GildraConfig.h"
#include "sdk/services/notifications/PendraConfig.h"
#include "tools/fuzz/Fuzz.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <set>

using namespace ZandrelGames;
using SolvaneModule::RemoteAsset;
using SolvaneModule::TaggedField;

namespace {

/// A fresh copy of the packaged asset, as `Solvane` registers it.
template <class T>
RemoteAsset Packaged(const std::string& path) {
    static const engine::Asset<T> packaged = engine::Assets::Find<T>(path);
    return {packaged ? std::make_shared<T>(*packaged) : std::make_shared<T>(), std::make_shared<T>(),
            engine::TypeName<T>(), &engine::SchemaOf<T>(), SolvaneModule::UseAsDefault::No};
}

template <class T>
RemoteAsset Config() {
    return Packaged<T>("Config/" + std::string(engine::TypeName<T>()));
}

std::vector<TaggedField> RemoteFields() {
    std::vector<TaggedField> fields;
    const RemoteAsset assets[] = {
        Config<GameUtilities::GameConfig>(),
        Config<OrvexModule::OrvexConfig>(),
        Config<OrvexModule::Services::Applovin::ApplovinMediationServiceConfig>(),
        Config<CrestelModule::CrestelConfig>(),
        Config<GildraModule::GildraConfig>(),
        Config<PendraModule::PendraConfig>(),
        Packaged<PendraModule::Samples::LiveOpsDefaultNotifications::SampleNotifications>("Data/SampleNotifications"),
    };
    for (const RemoteAsset& asset : assets) {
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

void Apply(const TaggedField& field, const engine::Value& value) {
    try {
        field.Apply(value);
    } catch (const std::runtime_error&) {
    }
}

/// What a field holds, kept in the cache's store and read back on the next launch into the packaged asset, gives the
/// same value.
void CheckKeptAcrossLaunches(const TaggedField& field, const TaggedField& relaunched) {
    using KoppleModule::KoppleUtils;
    const std::string stream =
        KoppleUtils::Serialize({{"value", KoppleModule::StoredValue::FromScalar(field.ExtractValue())}});
    const engine::Value kept = KoppleUtils::Deserialize(stream).at("value").Content();
    relaunched.Apply(kept);
    if (relaunched.ExtractValue() != field.ExtractValue()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<TaggedField> fields = RemoteFields();
    FuzzedDataProvider input(data, size);
    std::set<std::size_t> changed;
    while (input.remaining_bytes() > 0) {
        const std::size_t index = input.ConsumeIntegralInRange<std::size_t>(0, fields.size() - 1);
        const TaggedField& field = fields[index];
        const engine::Value answer = Answer(input);
        try {
            Apply(field, KoppleModule::StoredValue::FromScalar(field.Narrow(answer)).Content());
        } catch (const std::runtime_error&) {
        }
        Apply(field, answer);
        changed.insert(index);
    }
    const std::vector<TaggedField> relaunched = RemoteFields();
    for (const std::size_t index : changed) CheckKeptAcrossLaunches(fields[index], relaunched[index]);
    return 0;
}

namespace {

/// An input in which the provider answers the field at `index` with `text`, as `Answer` reads it.
std::string TextAnswer(std::size_t index, const std::string& text) {
    std::string input = engine::ReplaceAll(text, "\\", "\\\\") + "\\;";
    input += static_cast<char>(5);
    input += static_cast<char>(index);
    return input;
}

}  // namespace

/// The packaged values of the fields that hold JSON.
std::vector<std::string> fuzz::Seeds() {
    const std::vector<TaggedField> fields = RemoteFields();
    std::vector<std::string> seeds;
    for (std::size_t index = 0; index < fields.size(); ++index) {
        if (fields[index].IsJson()) seeds.push_back(TextAnswer(index, fields[index].ExtractValue().AsString()));
    }
    return seeds;
}
