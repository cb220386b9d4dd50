/*
 * Downloads promo images and videos into the data folder and keeps a record of URL to path in the
 * preferences. DownloadImages and DownloadVideo both go through DownloadFile, which fetches the
 * body, has Keep write it to a new file and hands the path, or nothing, to a callback that updates
 * m_data and saves it. Load comes before any Save, because Save writes the whole of m_data over
 * the stored record. The callbacks hold a bare `this`, so the object must outlive its downloads.
 */
#include "sdk/services/crosspromo/PromoFiles.h"

#include "engine/core/Dispatcher.h"
#include "engine/core/Files.h"
#include "platform/device/DataFolder.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/Preferences.h"
#include "sdk/services/crosspromo/Crestel.h"

namespace ZandrelGames::CrestelModule {

namespace fs = std::filesystem;
using platform::HttpResponse;

namespace {

// Only a file directly in the data folder counts. The parent is compared as a file system object,
// so another spelling of the folder passes and a subfolder does not. An error in either check
// reads as false.
bool IsOnDevice(const fs::path& file) {
    std::error_code error;
    return fs::equivalent(file.parent_path(), platform::DataFolder::Path(), error) && fs::is_regular_file(file, error);
}

/// Whether `path` is where `Assets::Locate` finds one of the packaged files.
bool IsPackaged(std::string_view path) {
    // Tries what follows each slash as an asset name. For "/app/data/a.png" these are
    // "app/data/a.png", "data/a.png" and "a.png", and one of them must be located at exactly the
    // given path. A path without a slash is never packaged.
    for (std::size_t slash = path.find('/'); slash != path.npos; slash = path.find('/', slash + 1)) {
        if (engine::Assets::Locate(path.substr(slash + 1)) == fs::path(path)) return true;
    }
    return false;
}

void Fetch(const std::string& url, platform::Http::Callback done) {
    if (IsPackaged(url)) {
        // Posted, not called here, because DownloadVideo still holds a reference into
        // m_videosUnderWay when this returns, and its callback erases that entry. An unreadable
        // file becomes an empty body, which Keep turns down.
        engine::Dispatcher::Main().Post([url, done] { done({.body = engine::ReadFile(url).value_or("")}); });
    } else {
        const std::string referer = "http://" + platform::ApplicationInfo::Current().identifier;
        platform::Http::Send({.url = url, .headers = {{"referer", referer}}}, std::move(done));
    }
}

/// Any but a plain extension is dropped.
fs::path NewFilePath(const std::string& extension) {
    // The extension is appended to a path, so a slash in it could lead out of the folder: ".mp4"
    // is kept, while "/../x" leaves the bare Guid as the name. The letter is unsigned because
    // isalnum is undefined for negative values.
    const bool isPlain =
        std::ranges::all_of(extension, [](unsigned char letter) { return std::isalnum(letter) || letter == '.'; });
    fs::path path;
    std::error_code error;
    do {  // two runs with one seed draw the same names
        path = platform::DataFolder::Path() / (Random::Guid() + (isPlain ? extension : ""));
    } while (fs::exists(path, error));
    return path;
}

}  // namespace

void PromoFiles::Load() {
    m_data = Models::ModuleData::FromJson(platform::Preferences::GetString(Crestel::PersistentDataKey));
    const auto isGone = [](const auto& entry) { return !IsOnDevice(entry.second); };
    // This also forgets entries that point outside the data folder, which matters because
    // DeleteStaleImages removes whatever path the record names.
    std::erase_if(m_data.images, isGone);
    std::erase_if(m_data.videos, isGone);
}

void PromoFiles::Save() const {
    platform::Preferences::SetString(Crestel::PersistentDataKey, m_data.ToJson());
}

void PromoFiles::DownloadImages(const std::vector<std::string>& urls, const engine::Action& done) {
    DeleteStaleImages(urls);
    const std::vector<std::string> missing = MissingImages(urls);
    if (missing.empty()) return done();
    // Shared by the callbacks of this batch. With three missing images it goes 3, 2, 1, 0, and
    // failed downloads count down too, so `done` runs once whatever the outcome. With none
    // missing, `done` has already run before the return above.
    const auto pending = std::make_shared<std::size_t>(missing.size());
    for (const std::string& url : missing) {
        const auto record = [this, url, pending, done](const std::optional<std::string>& fileName) {
            if (fileName) m_data.images[url] = *fileName;
            Save();  // each at once, or quitting before the last would leave files that nothing knows of
            if (--*pending == 0) done();
        };
        DownloadFile(url, record, "");
    }
}

bool PromoFiles::HasVideo(const std::string& url) const {
    const auto found = m_data.videos.find(url);
    return found != m_data.videos.end() && IsOnDevice(found->second);
}

std::shared_ptr<WebRequest> PromoFiles::DownloadVideo(const std::string& url, const std::string& extension) {
    if (HasVideo(url)) return nullptr;
    const auto record = [this, url](const std::optional<std::string>& fileName) {
        // Erased on failure as well, so that the video can be asked for again.
        m_videosUnderWay.erase(url);
        if (!fileName) return;
        m_data.videos[url] = *fileName;
        Save();
    };
    // The first call for a URL creates a null entry and fills it; later calls get the same request
    // until the answer comes, so one video is not fetched twice at once.
    std::shared_ptr<WebRequest>& download = m_videosUnderWay[url];
    if (!download) download = DownloadFile(url, record, extension);
    return download;
}

std::shared_ptr<WebRequest> PromoFiles::DownloadFile(const std::string& url, Callback callback,
                                                     const std::string& extension) {
    auto download = std::make_shared<WebRequest>();
    // The lambda shares ownership of the request, which keeps it alive until the answer even if
    // the caller drops its pointer. The request is completed before the file is kept and recorded.
    Fetch(url, [this, url, extension, download, callback = std::move(callback)](const HttpResponse& answer) {
        download->Complete(answer);
        callback(Keep(url, answer, extension));
    });
    return download;
}

void PromoFiles::DeleteStaleImages(const std::vector<std::string>& urls) {
    if (std::ranges::count(urls, "") > 0) return;  // a catalogue with a hole in it is not trusted to be complete
    // With a and b on record and `urls` naming b and c, the file of a is removed and b stays. An
    // empty list makes every image stale. The entry goes even if removing its file fails.
    std::erase_if(m_data.images, [&urls](const auto& entry) {
        const bool isStale = std::ranges::count(urls, entry.first) == 0;
        std::error_code error;
        if (isStale) fs::remove(entry.second, error);
        return isStale;
    });
}

// Returns each URL to fetch once, in the order given: with a on record, {a, "", b, b} gives {b}.
// Call it after DeleteStaleImages, so that the record holds just what is still wanted.
std::vector<std::string> PromoFiles::MissingImages(const std::vector<std::string>& urls) const {
    std::vector<std::string> missing;
    for (const std::string& url : urls) {
        if (url.empty()) {
            m_log.Warn("Image url shouldn't be null or empty.");
        } else if (m_data.images.contains(url)) {
            m_log.DebugFormat("Already downloaded, skipping... ({0})", url);
        } else if (std::ranges::count(missing, url) > 0) {
            m_log.DebugFormat("Already downloading, skipping... ({0})", url);
        } else {
            missing.push_back(url);
        }
    }
    return missing;
}

std::optional<std::string> PromoFiles::Keep(const std::string& url, const HttpResponse& answer,
                                            const std::string& extension) const {
    // An empty body counts as a failure, or the record would name a file with nothing to show and
    // the URL would not be fetched again.
    if (!answer.Succeeded() || answer.body.empty()) {
        m_log.WarnFormat("Could not download {0}: {1}", url, answer.Succeeded() ? "it is empty" : answer.error);
        return std::nullopt;
    }
    const std::string path = NewFilePath(extension);
    if (!engine::ReplaceFile(path, answer.body)) return std::nullopt;
    m_log.Debug("Created file : " + path);
    return path;
}

}  // namespace ZandrelGames::CrestelModule
