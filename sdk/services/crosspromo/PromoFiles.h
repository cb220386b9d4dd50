#pragma once

#include "engine/core/Event.h"
#include "sdk/foundation/logging/ILog.h"
#include "sdk/services/WebRequest.h"
#include "sdk/services/crosspromo/models/ModuleData.h"

#include <vector>

namespace ZandrelGames::CrestelModule {

/// The promos' images and videos on the device. URLs and extensions come from a server, so a file is fetched only over
/// http(s) or from the packaged assets, and nothing outside the data folder is written or deleted.
class PromoFiles {
public:
    /// Told the new file, or nothing when the download failed or was empty.
    using Callback = std::function<void(const std::optional<std::string>& fileName)>;

    explicit PromoFiles(Utilities::ILog& log) : m_log(log) {}

    const Models::ModuleData& Data() const { return m_data; }
    /// Reads the record, and forgets the files that are gone.
    void Load();
    void Save() const;

    /// Deletes the images that `urls` no longer names and fetches the new ones. `done` follows the last answer.
    void DownloadImages(const std::vector<std::string>& urls, const engine::Action& done);
    bool HasVideo(const std::string& url) const;
    /// The download under way, or a new one; none when the video is on the device.
    std::shared_ptr<WebRequest> DownloadVideo(const std::string& url, const std::string& extension);
    /// `callback` comes in a later frame.
    std::shared_ptr<WebRequest> DownloadFile(const std::string& url, Callback callback, const std::string& extension);

private:
    void DeleteStaleImages(const std::vector<std::string>& urls);
    std::vector<std::string> MissingImages(const std::vector<std::string>& urls) const;
    std::optional<std::string> Keep(const std::string& url, const platform::HttpResponse& answer,
                                    const std::string& extension) const;

    Utilities::ILog& m_log;
    Models::ModuleData m_data;
    std::map<std::string, std::shared_ptr<WebRequest>> m_videosUnderWay;
};

}  // namespace ZandrelGames::CrestelModule
