/*
 * Gives the fuzz targets a running engine, a folder of the process's own and readers for the
 * repository's files. The fuzzer calls LLVMFuzzerInitialize once before the first input, which
 * launches the engine and, if asked, writes the seeds and ends the process. Relaunch replaces the
 * engine's run but keeps the data, while FreshDataFolder also empties the data folder. Both share
 * the one application object and the root folder.
 */
#include "tools/fuzz/Fuzz.h"

#include "app/GameRun.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "engine/scene/Application.h"
#include "platform/device/DataFolder.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace fuzz {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kRootPrefix = "backblast-fuzz-";

/// What ended processes left behind: libFuzzer ends a run without the exit handlers, and a crash ends it anyhow.
void RemoveAbandonedRoots(const fs::path& base) {
    // With an error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(base, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(kRootPrefix)) continue;
        const int pid = std::atoi(name.c_str() + kRootPrefix.size());
        // Signal 0 sends nothing and only asks whether the process exists. ESRCH alone means that
        // it is gone; a refusal for lack of permission means that it lives, and its folder stays.
        // A name without a number gives 0, which kill would take for the caller's own process
        // group.
        if (pid > 0 && kill(pid, 0) != 0 && errno == ESRCH) fs::remove_all(entry.path(), error);
    }
}

/// In memory where the machine has a folder for that: every input writes files, and a disk makes that slow.
fs::path MakeRoot() {
    std::error_code error;
    const fs::path base = fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
    RemoveAbandonedRoots(base);
    fs::path root = base / (std::string(kRootPrefix) + std::to_string(getpid()));
    // An ended process may have had the same id. The sweep above spares its folder, since that id
    // is now alive as this process.
    fs::remove_all(root);
    fs::create_directories(root);
    return root;
}

void RemoveRoot();

const fs::path& Root() {
    static const fs::path root = [] {
        fs::path made = MakeRoot();
        std::atexit(RemoveRoot);
        return made;
    }();
    return root;
}

void RemoveRoot() {
    std::error_code ignored;
    fs::remove_all(Root(), ignored);
}

/// As the game runs it, on the packaged assets. It outlives the objects of the process, which its end would use.
std::optional<engine::Application>& TheApplication() {
    static auto* application = new std::optional<engine::Application>;
    return *application;
}

void WriteSeeds(const fs::path& folder) {
    fs::create_directories(folder);
    int count = 0;
    for (const std::string& seed : Seeds()) {
        // Files are numbered from seed-1. One failed write ends the process with a failure, so
        // that an incomplete set does not pass for a whole one.
        if (!engine::ReplaceFile(folder / ("seed-" + std::to_string(++count)), seed)) std::exit(EXIT_FAILURE);
    }
}

}  // namespace

fs::path Repository() {
    // The link is resolved before the last step up: if build/assets leads to repo/assets, the
    // result is repo, not build. Throws when the link leads nowhere.
    return fs::canonical(engine::ProgramFolder().parent_path() / "assets").parent_path();
}

std::string Read(const fs::path& file) {
    std::optional<std::string> bytes = engine::ReadFile(file);
    if (!bytes) throw std::runtime_error("cannot read " + file.string());
    // Moves the bytes out of the optional, where returning it by name would copy them.
    return *std::move(bytes);
}

std::vector<std::string> DocumentSections() {
    std::vector<std::string> sections;
    for (const fs::directory_entry& document : fs::directory_iterator(Repository() / "docs")) {
        if (document.path().extension() != ".md") continue;
        // Splitting takes the heading marks away, so they are put back in front of each piece,
        // including the text before the first such heading.
        for (const std::string& section : engine::Split(Read(document.path()), "\n## "))
            sections.push_back("## " + section);
    }
    return sections;
}

fs::path ScratchFile(std::string_view bytes) {
    // The same path at each call, so a new input replaces the one before.
    const fs::path file = Root() / "input";
    if (!engine::ReplaceFile(file, bytes)) throw std::runtime_error("cannot write " + file.string());
    return file;
}

const fs::path& FreshDataFolder() {
    static const fs::path folder = Root() / "data";
    // The old run must end before its files go, so that it cannot use them while they are removed.
    TheApplication().reset();
    fs::remove_all(folder);
    Relaunch();
    return folder;
}

void Relaunch() {
    std::optional<engine::Application>& application = TheApplication();
    application.reset();
    application.emplace(engine::LaunchSettings{.assets = engine::AssetSettings::Packaged()});
    engine::Log::SetPrintedSeverity(engine::LogSeverity::Error);
    // Set at each launch, to the same path, which is how saved data carries over from one run to
    // the next.
    engine::PerRun<platform::DataFolder>::Emplace(Root() / "data");
    app::RegisterAllComponents();
}

}  // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Comes before the seeds, so that Seeds can count on a running engine as the targets do.
    fuzz::Relaunch();
    if (const char* folder = std::getenv("BACKBLAST_FUZZ_SEEDS")) {
        fuzz::WriteSeeds(folder);
        std::exit(EXIT_SUCCESS);
    }
    return 0;
}
