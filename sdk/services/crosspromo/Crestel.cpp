/*
 * Chooses promos from the configured catalogue, finds their images and videos on the device, and
 * reports impressions and clicks. The start waits for Solvane, arms a time-out, loads the file
 * records, points URLs at packaged files and then downloads images. The catalogue's URLs are also
 * the keys into the file records, so they must have their final form before the download begins.
 * Image lookups fall back to the packaged image, and promo lookups to a random promo.
 */
#include "sdk/services/crosspromo/Crestel.h"

#include "engine/core/Files.h"
#include "engine/render/Texture.h"
#include "platform/device/UrlOpener.h"
#include "sdk/analytics/remoteconfig/Solvane.h"
#include "sdk/foundation/framework/managers/TimeoutManager.h"
#include "sdk/foundation/logging/Extensions.h"
#include "sdk/services/crosspromo/CrestelDebugger.h"
#include "sdk/services/crosspromo/CrestelUtility.h"
#include "sdk/services/crosspromo/MigrateToPersistentData.h"

namespace ZandrelGames::CrestelModule {

using Nubrel::TimeoutManager;
using SolvaneModule::Solvane;

namespace {

ILog& Log() {
    return Crestel::Instance().Logger();
}

/// Logs why there is no result.
template <class... Args>
std::nullopt_t None(std::string_view format, const Args&... arguments) {
    Log().Error(Format(format, arguments...));
    return std::nullopt;
}

bool IsBlank(std::string_view text) {
    return engine::Trim(text).empty();
}

// Returns false both for a missing and for an empty catalogue; only the log tells them apart.
bool HasPromos() {
    const auto& catalogue = Crestel::CrossPromoData();
    const bool hasPromos = catalogue && !catalogue->Promos.empty();
    if (!hasPromos) Log().Error(catalogue ? "PromoData is empty!" : "PromoData is null!");
    return hasPromos;
}

// Can still return nothing, because GetRandomPromo checks the catalogue itself.
std::optional<CrossPromo> SelectRandom(const std::string& reason) {
    Log().Warn(reason + " Selecting random.");
    return Crestel::GetRandomPromo();
}

PromoImage UseLocalImage(const CrossPromo& promo, const std::string& reason) {
    Log().Warn(reason + " Local image will be used instead.");
    return Crestel::LoadLocalImage(promo);
}

/// Points the URLs for which a file is packaged at that file.
void ImportLocalCache(Models::CrossPromoData& catalogue) {
    const Models::FileMap packaged = CrestelUtility::LoadLocalCache().streamingAssets;
    // A URL that has no packaged entry, or whose file cannot be located, stays as it is and
    // remains a normal download.
    const auto redirect = [&packaged](std::string& url) {
        const auto name = packaged.find(url);
        if (name != packaged.end()) url = engine::Assets::Locate(name->second).value_or(url);
    };
    for (auto& [id, promo] : catalogue.Promos) {
        for (auto* images : {&promo.hrImages, &promo.mrImages, &promo.lrImages})
            std::ranges::for_each(*images, redirect);
        redirect(promo.videoUrl);
    }
}

// Gathers all three resolutions of each promo. Videos are left out, as DownloadVideo fetches those
// on request.
std::vector<std::string> ImageUrls(const Models::CrossPromoData& catalogue) {
    std::vector<std::string> urls;
    for (const auto& [id, promo] : catalogue.Promos) {
        for (const auto* images : {&promo.hrImages, &promo.mrImages, &promo.lrImages})
            urls.insert(urls.end(), images->begin(), images->end());
    }
    return urls;
}

}  // namespace

void Crestel::Inject() {
    Instance().InitializeDebugger();
    // Registration comes before AutoInitialize, so Solvane already has this config when
    // OnInitialize waits for it.
    Solvane::RegisterConfig(ZGUtility::LoadConfig<CrestelConfig>());
    Instance().AutoInitialize();
}

// Makes the same catalogue test as HasPromos but logs nothing, so it can be called often.
bool Crestel::CanShowCrossPromo() {
    return Instance().Ready() && CrossPromoData() && !CrossPromoData()->Promos.empty();
}

std::optional<CrossPromo> Crestel::GetRandomPromo() {
    if (!HasPromos()) return std::nullopt;
    // Pick yields an entry of id and promo, of which only the promo is returned.
    return Random::Pick(CrossPromoData()->Promos).second;
}

std::optional<CrossPromo> Crestel::GetPinnedPromo() {
    if (!HasPromos()) return std::nullopt;
    const std::string& id = CrossPromoData()->PinnedPromoId;
    if (id.empty()) return SelectRandom("PinnedPromoId is invalid!");
    const CrossPromo* promo = CrossPromoData()->Find(id);
    return promo ? *promo : SelectRandom("No promotion data found for pinned promo id " + id + ".");
}

std::optional<CrossPromo> Crestel::GetMappedPromo(const std::string& map) {
    // Only a missing catalogue is caught here. An empty one finds no match and ends in
    // SelectRandom, which then returns nothing.
    if (!CrossPromoData()) return None("PromoData is null!");
    if (map.empty()) return SelectRandom("Invalid map.");
    const CrossPromo* promo = CrossPromoData()->Find(map);
    return promo ? *promo : SelectRandom("No promotion data found for " + map + ".");
}

PromoImage Crestel::LoadRandomImage(const CrossPromo& promo, Resolution resolution) {
    const int count = static_cast<int>(promo.Images(resolution).size());
    if (count == 0) return UseLocalImage(promo, Format("imageUrls is empty for {0}.", resolution));
    // Relies on Range leaving out its upper bound: three URLs need an index from 0 to 2.
    return LoadImage(promo, resolution, Random::Range(0, count));
}

PromoImage Crestel::LoadImage(const CrossPromo& promo, Resolution resolution, int index) {
    const std::vector<std::string>& urls = promo.Images(resolution);
    if (urls.empty()) return UseLocalImage(promo, "imageUrls is empty!");
    // Replaces an unusable index before the list is accessed: index 5 or -1 with three URLs
    // becomes a random pick from those three.
    if (index < 0 || index >= std::ssize(urls)) {
        Log().WarnFormat("imageUrls has less elements than {0}. Random index will be used instead.", index);
        index = Random::Range(0, static_cast<int>(urls.size()));
    }
    if (urls[index].empty()) return UseLocalImage(promo, Format("imageUrl is invalid for index {0}.", index));

    // The key is the URL as it stands in the catalogue, including any change ImportLocalCache made
    // to it.
    const auto file = Files().Data().images.find(urls[index]);
    if (file == Files().Data().images.end()) return UseLocalImage(promo, "imagePath is invalid.");
    const std::optional<std::string> bytes = engine::ReadFile(file->second);
    if (!bytes) return UseLocalImage(promo, Format("File on \"{0}\" doesn't exist.", file->second));
    // An empty file is not decoded; it takes the same path as bytes that give no texture.
    const Asset<engine::Texture> texture = bytes->empty() ? nullptr : engine::Texture::FromBytes(*bytes);
    return texture ? PromoImage{texture} : UseLocalImage(promo, "File is invalid.");
}

// An empty path and a failed load both log an error and give a result without a texture, whose
// isLocal is false. Callers therefore need to test the texture, not the flag.
PromoImage Crestel::LoadLocalImage(const CrossPromo& promo) {
    try {
        if (!promo.localImagePath.empty()) return {engine::Assets::Load<engine::Texture>(promo.localImagePath), true};
        Log().Error("localImagePath is invalid");
    } catch (const engine::AssetError& error) {
        Log().Error("localImagePath is invalid", error);
    }
    return {};
}

std::optional<std::string> Crestel::GetVideoPath(const CrossPromo& promo) {
    // A URL made only of spaces counts as missing too.
    if (IsBlank(promo.videoUrl)) return None("No video promotion available for {0}", promo.title);
    const auto file = Files().Data().videos.find(promo.videoUrl);
    if (file == Files().Data().videos.end()) return None("Video path for {0} is invalid.", promo.title);
    if (!IsVideoAvailable(promo)) return None("Video file for {0} doesn't exist", promo.title);
    return file->second;
}

std::optional<std::string> Crestel::GetLocalVideoPath(const CrossPromo& promo) {
    if (const auto file = engine::Assets::Locate(promo.localVideoPath)) return file->string();
    return None("No local video promotion available for {0}", promo.title);
}

std::shared_ptr<WebRequest> Crestel::DownloadVideo(const CrossPromo& promo) {
    if (!IsBlank(promo.videoUrl)) return Files().DownloadVideo(promo.videoUrl, promo.remoteVideoExtension);
    Log().Error("No video promotion available for " + promo.title);
    return nullptr;
}

void Crestel::SendImpression(const CrossPromo& promo) {
    const std::string& url = promo.impressionUrl;
    Log().Debug("Sending impression: " + url + ".");
    // The callback keeps its own copy of the URL, because the caller's promo may be gone when the
    // response arrives. The response is not examined, so the log line says nothing about its
    // status.
    platform::Http::Send({.url = url},
                         [url](const platform::HttpResponse&) { Log().Debug("Sent impression: " + url); });
}

void Crestel::Click(const CrossPromo& promo) {
    Log().Debug("Clicked cross promo link: " + promo.clickUrl + ".");
    platform::UrlOpener::Open(promo.clickUrl);
}

// The callback parameter is unused; the outcome is reported through Finish or, on a time-out,
// through Fail.
void Crestel::OnInitialize(ResultCallback) {
    ContinueAfter(Solvane::Instance(), "Crestel", [this] {
        // Listening begins only once Solvane lets the start continue, so the wait for it does not
        // count towards the time-out. Finish must pass the same context and object to end it.
        TimeoutManager::StartListeningForTimeout(TimeoutManager::InitializationContext, this,
                                                 [this] { Fail(FailureReason::Timeout); });
        InitializeModule();
    });
}

void Crestel::InitializeModule() {
    // Migrations run before Load, so that the records are read from already migrated data.
    Migrations::Apply();
    m_files.Load();
    // Only a missing catalogue fails the start; an empty one passes, and CanShowCrossPromo then
    // returns false.
    if (!CrossPromoData()) {
        Utilities::Extensions::Log(std::runtime_error("PromoData is null!"),
                                   "Exception occurred while initializing Crestel");
        // Set before Finish, so the reason is in place when the state changes.
        SetFailureReason(FailureReason::Unknown);
        return Finish(InitializationResult::FailedToInitialize);
    }
    // Changes the configured catalogue itself, so later lookups see the same URLs that ImageUrls
    // collects on the next step.
    ImportLocalCache(*Config().CrossPromoData);
    m_files.DownloadImages(ImageUrls(*CrossPromoData()), [this] {
        // Saving precedes the success report, so code that reacts to it finds the records already
        // written.
        m_files.Save();
        Finish(InitializationResult::Initialized);
    });
}

void Crestel::Finish(InitializationResult result) {
    // The time-out is ended before the state is set, so it cannot report a failure after this
    // result.
    TimeoutManager::StopListeningForTimeout(TimeoutManager::InitializationContext, this);
    SetState(result);
}

}  // namespace ZandrelGames::CrestelModule
