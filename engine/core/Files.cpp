#include "engine/core/Files.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

/// Waits, on a thread of its own, until the disk holds the files that were replaced. Every reader sees a replacement at
/// once and it outlives the program; the wait only guards it against the machine going down, and in the frame it took
/// up to a tenth of a second while other programs kept the disk busy. The end of a run waits for what is queued.
class DiskSync {
public:
    void Add(fs::path file) {
        {
            const std::scoped_lock lock(m_mutex);
            m_files.push_back(std::move(file));
        }
        m_queued.notify_one();
    }

private:
    void Run(const std::stop_token& stop) {
        std::unique_lock lock(m_mutex);
        while (m_queued.wait(lock, stop, [this] { return !m_files.empty(); })) {
            const fs::path file = std::move(m_files.front());
            m_files.pop_front();
            lock.unlock();
            Sync(file);
            lock.lock();
        }
    }

    /// A file replaced again or removed meanwhile is the next one's business.
    static void Sync(const fs::path& file) {
        const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) return;
        fdatasync(descriptor);
        close(descriptor);
    }

    std::mutex m_mutex;
    std::condition_variable_any m_queued;
    std::deque<fs::path> m_files;
    std::jthread m_thread{[this](const std::stop_token& stop) { Run(stop); }};
};

std::error_code WriteToDisk(const fs::path& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wbe"));
    const bool written = file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0;
    return written ? std::error_code() : std::error_code(errno, std::generic_category());
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    const File stream(error ? nullptr : std::fopen(file.c_str(), "rbe"));
    if (!stream) return std::nullopt;
    std::string bytes(size, '\0');
    if (std::fread(bytes.data(), 1, size, stream.get()) != size) return std::nullopt;
    return bytes;
}

bool ReplaceFile(const fs::path& file, std::string_view bytes) {
    const fs::path draft = fs::path(file) += ".tmp";
    std::error_code error;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
    if (!error) error = WriteToDisk(draft, bytes);
    if (!error) fs::rename(draft, file, error);
    if (!error) {
        PerRun<DiskSync>::Get().Add(file);
        return true;
    }

    Log::Error(Format("Could not write {0}: {1}", file.string(), error.message()));
    unlink(draft.c_str());
    return false;
}

bool StaysInsideFolder(std::string_view name) {
    const fs::path path(name);
    return !name.empty() && name.find('\0') == name.npos && path.is_relative() &&
           std::ranges::none_of(path, [](const fs::path& piece) { return piece == ".."; });
}

fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace engine
