// Promo data: the catalogue as a remote value sets it, and the record of downloaded files as the preferences keep it.
// The catalogue is taken or refused with a `std::runtime_error` that leaves the configuration as it was; the record
// always reads, dropping what it cannot use.
#include "sdk/analytics/remoteconfig/TaggedField.h"
#include "sdk/services/crosspromo/CrestelConfig.h"
#include "sdk/services/crosspromo/models/ModuleData.h"
#include "tools/fuzz/Fuzz.h"

using namespace ZandrelGames;
using CrestelModule::CrestelConfig;

namespace {

SolvaneModule::TaggedField CatalogueField() {
    const SolvaneModule::RemoteAsset asset{std::make_shared<CrestelConfig>(), std::make_shared<CrestelConfig>(),
                                           engine::TypeName<CrestelConfig>(), &engine::SchemaOf<CrestelConfig>(),
                                           SolvaneModule::UseAsDefault::No};
    return {asset, *asset.schema->FindField("CrossPromoData")};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const SolvaneModule::TaggedField catalogue = CatalogueField();
    const std::string text(fuzz::Text(data, size));
    try {
        catalogue.Apply(catalogue.Narrow(text));
    } catch (const std::runtime_error&) {
    }
    const engine::Value applied = catalogue.ExtractValue();
    if (!applied.IsNone() && !applied.AsString().empty()) catalogue.Apply(applied);
    const auto record = CrestelModule::Models::ModuleData::FromJson(text);
    if (CrestelModule::Models::ModuleData::FromJson(record.ToJson()).ToJson() != record.ToJson()) __builtin_trap();
    return 0;
}
