/*
 * Picks, creates and locks the folder that the saves go to. The constructor takes an flock on the
 * folder itself and keeps the descriptor open for the object's lifetime, as closing it is what
 * gives the lock up. `Path` reads the instance of the current run, so a `DataFolder` must exist
 * before anything asks for it.
 */
#include "platform/device/DataFolder.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

// A relative path counts as unset, as the XDG rules ask, and gives an empty path.
fs::path FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && fs::path(value).is_absolute() ? value : "";
}

}  // namespace

DataFolder::DataFolder(fs::path folder) : m_path(fs::absolute(folder)) {
    std::error_code error;
    // The error is not looked at here: if the folder could not be made, the open below fails and
    // logs it.
    fs::create_directories(m_path, error);
    // `O_CLOEXEC` keeps the descriptor out of started programs such as xdg-open, which would
    // otherwise hold the lock on after this process ends.
    m_lock = open(m_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_lock < 0) {
        engine::Log::Error(engine::Format("Cannot use the data folder {0}; nothing will be saved", m_path.string()));
    } else if (flock(m_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run for an object whose constructor throws, so the descriptor is
        // closed by hand.
        close(m_lock);
        throw std::runtime_error(engine::Format("another process is using the data folder {0}", m_path.string()));
    }
}

DataFolder::~DataFolder() {
    if (m_lock >= 0) close(m_lock);
}

const fs::path& DataFolder::Path() {
    // `Peek` gives null instead of creating an instance, which turns a wrong start order into an
    // error.
    const DataFolder* folder = engine::PerRun<DataFolder>::Peek();
    if (!folder) throw std::logic_error("no data folder was opened");
    return folder->m_path;
}

fs::path DataFolder::DefaultPath() {
    const fs::path dataHome = FolderFromEnvironment("XDG_DATA_HOME");
    // With `XDG_DATA_HOME` unset and `HOME` at /home/ann this gives
    // /home/ann/.local/share/backblast.
    return (dataHome.empty() ? FolderFromEnvironment("HOME") / ".local/share" : dataHome) / "backblast";
}

}  // namespace platform
