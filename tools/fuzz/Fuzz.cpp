#include "tools/fuzz/Fuzz.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "platform/device/DataFolder.h"

#include <unistd.h>

namespace fuzz {
namespace {

namespace fs = std::filesystem;

fs::path MakeRoot() {
    fs::path root = fs::temp_directory_path() / ("backblast-fuzz-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    return root;
}

const fs::path& Root() {
    static const fs::path root = MakeRoot();
    return root;
}

}  // namespace

fs::path ScratchFile(std::string_view bytes) {
    const fs::path file = Root() / "input";
    if (!engine::ReplaceFile(file, bytes)) throw std::runtime_error("cannot write " + file.string());
    return file;
}

const fs::path& FreshDataFolder() {
    static const fs::path folder = Root() / "data";
    engine::EndRun();
    fs::remove_all(folder);
    Relaunch();
    return folder;
}

void Relaunch() {
    engine::EndRun();
    engine::Log::SetPrintedSeverity(engine::LogSeverity::Error);
    engine::PerRun<platform::DataFolder>::Emplace(Root() / "data");
}

}  // namespace fuzz
