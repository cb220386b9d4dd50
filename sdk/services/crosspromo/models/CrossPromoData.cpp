/*
 * Reads the promo catalogue from a value tree and writes it back. Load walks the promos and
 * ReadPromo filters the members of each before the described fields are filled in. The names in
 * CrossPromo::Describe are therefore both the keys and the filter: a member not added there is
 * silently dropped.
 */
#include "sdk/services/crosspromo/models/CrossPromoData.h"

namespace ZandrelGames::CrestelModule::Models {

void CrossPromo::Describe(engine::Fields<CrossPromo>& fields) {
    fields.Add("title", &CrossPromo::title);
    fields.Add("clickUrl", &CrossPromo::clickUrl);
    fields.Add("impressionUrl", &CrossPromo::impressionUrl);
    fields.Add("localImagePath", &CrossPromo::localImagePath);
    fields.Add("hrImages", &CrossPromo::hrImages);
    fields.Add("mrImages", &CrossPromo::mrImages);
    fields.Add("lrImages", &CrossPromo::lrImages);
    fields.Add("videoUrl", &CrossPromo::videoUrl);
    fields.Add("remoteVideoExtension", &CrossPromo::remoteVideoExtension);
    fields.Add("localVideoPath", &CrossPromo::localVideoPath);
    fields.Add("iosAppID", &CrossPromo::iosAppID);
    fields.Add("iosDeeplinkUrl", &CrossPromo::iosDeeplinkUrl);
}

const std::vector<std::string>& CrossPromo::Images(Resolution resolution) const {
    switch (resolution) {
        case Resolution::LowResolution: return lrImages;
        case Resolution::MediumResolution: return mrImages;
        case Resolution::HighResolution: return hrImages;
    }
    // Reached only by a value outside the enumerators, such as a cast from 3.
    throw std::out_of_range("no such resolution");
}

const CrossPromo* CrossPromoData::Find(std::string_view id) const {
    // Of two entries with one id the first wins. The pointer leads into Promos, so it holds only
    // until that vector changes.
    const auto found = std::ranges::find_if(Promos, [id](const auto& entry) { return entry.first == id; });
    return found == Promos.end() ? nullptr : &found->second;
}

}  // namespace ZandrelGames::CrestelModule::Models

namespace engine {

using ZandrelGames::CrestelModule::Models::CrossPromo;
using ZandrelGames::CrestelModule::Models::CrossPromoData;

namespace {

CrossPromo ReadPromo(const ValueMap& members, const LoadContext& context) {
    ValueMap known;
    for (const auto& [name, value] : members) {
        // Leaving a null out lets the field keep its default: {"title": "A", "iosAppID": null}
        // gives the title "A" and the ID 0.
        if (!value.IsNone() && SchemaOf<CrossPromo>().FindField(name)) known.Set(name, value);
    }
    return FromValue<CrossPromo>(known, context);
}

}  // namespace

void Codec<CrossPromoData>::Load(CrossPromoData& target, const Value& value, const LoadContext& context) {
    // Assigning a fresh value also clears the promos of an earlier load, so a catalogue without
    // "Promos" ends up with none.
    target = {.PinnedPromoId = value.AsMap()["PinnedPromoId"].ToString()};
    if (value["Promos"].IsNone()) return;
    const LoadContext promos = context.Member("Promos");
    for (const auto& [id, promo] : value["Promos"].AsMap()) {
        // A null promo is skipped altogether and gets no entry, so Find returns null for its id.
        if (!promo.IsNone()) target.Promos.emplace_back(id, ReadPromo(promo.AsMap(), promos.Member(id)));
    }
}

Value Codec<CrossPromoData>::Save(const CrossPromoData& source) {
    ValueMap promos;
    for (const auto& [id, promo] : source.Promos) promos.Set(id, ToValue(promo));
    return ValueMap{{"PinnedPromoId", source.PinnedPromoId}, {"Promos", promos}};
}

}  // namespace engine
