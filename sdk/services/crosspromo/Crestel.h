#pragma once

#include "sdk/foundation/Foundation.h"
#include "sdk/services/crosspromo/CrestelConfig.h"
#include "sdk/services/crosspromo/PromoFiles.h"

namespace engine {
class Texture;
}

namespace ZandrelGames::CrestelModule {

using Models::CrossPromo;
using Models::Resolution;

class CrestelDebugger;

struct PromoImage {
    /// None when there is nothing to show.
    Asset<engine::Texture> texture;
    /// It is the packaged one.
    bool isLocal = false;
};

/// Promotes the publisher's other games. Its start downloads the catalogue's images; one that outlasts the time-out
/// reports a failure first and success afterwards.
class Crestel final : public Module<Crestel, CrestelConfig, CrestelDebugger> {
public:
    static constexpr std::string_view PersistentDataKey = "persistentData";

    Crestel() : Module("Crestel") {}

    /// The load-time hook, before the first scene.
    static void Inject();

    static bool CanShowCrossPromo();
    static const std::optional<Models::CrossPromoData>& CrossPromoData() { return Config().CrossPromoData; }

    // None for an empty catalogue, and a random promo for an unknown id.
    static std::optional<CrossPromo> GetRandomPromo();
    static std::optional<CrossPromo> GetPinnedPromo();
    static std::optional<CrossPromo> GetMappedPromo(const std::string& map);

    // These never wait: an image that is not on the device gives the packaged one.
    static PromoImage LoadRandomImage(const CrossPromo& promo, Resolution resolution);
    static PromoImage LoadImage(const CrossPromo& promo, Resolution resolution, int index);
    static PromoImage LoadLocalImage(const CrossPromo& promo);

    static bool IsVideoAvailable(const CrossPromo& promo) { return Files().HasVideo(promo.videoUrl); }
    static std::optional<std::string> GetVideoPath(const CrossPromo& promo);
    static std::optional<std::string> GetLocalVideoPath(const CrossPromo& promo);
    /// None when there is nothing to download.
    static std::shared_ptr<WebRequest> DownloadVideo(const CrossPromo& promo);

    static std::shared_ptr<WebRequest> DownloadFile(const std::string& url, PromoFiles::Callback callback,
                                                    const std::string& extension) {
        return Files().DownloadFile(url, std::move(callback), extension);
    }
    static void SaveModuleData() { Files().Save(); }

    static void SendImpression(const CrossPromo& promo);
    static void Click(const CrossPromo& promo);

private:
    static PromoFiles& Files() { return Instance().m_files; }

    void OnInitialize(ResultCallback setResult) override;
    void InitializeModule();
    void Finish(InitializationResult result);

    PromoFiles m_files{Logger()};
};

}  // namespace ZandrelGames::CrestelModule
