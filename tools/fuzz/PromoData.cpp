// Promo data: the catalogue as a remote value sets it, and the record of downloaded files as the preferences keep it.
// The catalogue is taken or refused with a `std::runtime_error` that leaves the configuration as it was, and what is
// taken is given back the same; the record always reads, dropping what it cannot use, and reads back the same.
#include "engine/core/Json.h"
#include "sdk/analytics/remoteconfig/TaggedField.h"
#include "sdk/services/crosspromo/CrestelConfig.h"
#include "sdk/services/crosspromo/models/ModuleData.h"
#include "tools/fuzz/Fuzz.h"

using namespace ZandrelGames;
using CrestelModule::CrestelConfig;
using CrestelModule::Models::ModuleData;

namespace {

SolvaneModule::TaggedField CatalogueField() {
    const SolvaneModule::RemoteAsset asset{std::make_shared<CrestelConfig>(), std::make_shared<CrestelConfig>(),
                                           engine::TypeName<CrestelConfig>(), &engine::SchemaOf<CrestelConfig>(),
                                           SolvaneModule::UseAsDefault::No};
    return {asset, *asset.schema->FindField("CrossPromoData")};
}

void TakeCatalogue(const std::string& text) {
    const SolvaneModule::TaggedField catalogue = CatalogueField();
    try {
        catalogue.Apply(catalogue.Narrow(text));
    } catch (const std::runtime_error&) {
        return;
    }
    const engine::Value taken = catalogue.ExtractValue();
    const SolvaneModule::TaggedField again = CatalogueField();
    again.Apply(taken);
    if (again.ExtractValue() != taken) __builtin_trap();
}

void ReadRecord(const std::string& text) {
    const std::string record = ModuleData::FromJson(text).ToJson();
    if (ModuleData::FromJson(record).ToJson() != record) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::Text(data, size));
    TakeCatalogue(text);
    ReadRecord(text);
    return 0;
}

/// The packaged catalogue, and a record of its files.
std::vector<std::string> fuzz::Seeds() {
    const engine::Value catalogue =
        engine::ParseJson(Read(Repository() / "assets/Config/CrestelConfig.json"))["CrossPromoData"];
    ModuleData record;
    for (const auto& [id, promo] : catalogue["Promos"].AsMap()) {
        record.images["https://promo.test/" + id + ".png"] = "/data/promo/" + id + ".png";
        record.videos["https://promo.test/" + id + ".mp4"] = "/data/promo/" + id + ".mp4";
    }
    return {engine::ToJson(catalogue), record.ToJson()};
}
