#pragma once

#include "engine/assets/Describe.h"

#include <string>
#include <utility>
#include <vector>

namespace ZandrelGames::CrestelModule::Models {

enum class Resolution { LowResolution, MediumResolution, HighResolution };

/// One promoted game.
struct CrossPromo {
    std::string title;
    std::string clickUrl;
    std::string impressionUrl;
    /// A packaged texture, for when no downloaded image can be shown.
    std::string localImagePath;
    std::vector<std::string> hrImages;
    std::vector<std::string> mrImages;
    std::vector<std::string> lrImages;
    std::string videoUrl;
    /// With its dot.
    std::string remoteVideoExtension;
    /// A packaged file, for while the remote video is not on the device.
    std::string localVideoPath;
    std::int64_t iosAppID = 0;
    std::string iosDeeplinkUrl;

    static void Describe(engine::Fields<CrossPromo>& fields);

    const std::vector<std::string>& Images(Resolution resolution) const;
};

/// The catalogue: {"PinnedPromoId": "id", "Promos": {"id": {"title": ...}}}. It comes from a server that may be newer
/// than the game, so null and unknown members are passed over.
struct CrossPromoData {
    std::string PinnedPromoId;
    /// With their ids, in the order written.
    std::vector<std::pair<std::string, CrossPromo>> Promos;

    /// Null when there is none.
    const CrossPromo* Find(std::string_view id) const;
};

}  // namespace ZandrelGames::CrestelModule::Models

template <>
struct engine::Codec<ZandrelGames::CrestelModule::Models::CrossPromoData> {
    static void Load(ZandrelGames::CrestelModule::Models::CrossPromoData& target, const Value& value,
                     const LoadContext& context);
    static Value Save(const ZandrelGames::CrestelModule::Models::CrossPromoData& source);
};
