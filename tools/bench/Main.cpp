#include "app/CommandLine.h"
#include "tools/bench/Benchmarks.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Samples.h"

#include <array>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace bench {
namespace {

struct Benchmark {
    std::string_view name;
    void (*run)();
    /// Whether running every benchmark runs this one; false for those made of others.
    bool inAll = true;
};

constexpr Benchmark kBenchmarks[] = {
    {"animation", CharacterAnimation}, {"draw", Drawing},        {"frame", FrameOverhead}, {"save", InventorySave},
    {"physics", PhysicsLoad},          {"particles", Particles}, {"launch", Launch},       {"campaign", Campaign},
    {"busiest", BusiestLevel},         {"game", Game, false},
};

}  // namespace

// Real times hold whatever other programs took of the machine meanwhile, so the load is printed beside them.
void Game() {
    PrintLoad();
    for (const auto part : {Launch, Campaign, BusiestLevel}) {
        part();
        PrintLoad();
    }
}

void PrintLoad() {
    std::array<double, 1> lastMinute{};
    getloadavg(lastMinute.data(), lastMinute.size());
    std::puts(engine::Format("[{0} processors, {1:F1} programs running or waiting on average over the last minute]",
                             std::thread::hardware_concurrency(), lastMinute[0])
                  .c_str());
}

BareEngine::BareEngine() : m_application(drive::Driver::DefaultOptions().settings) {
    app::RegisterAllComponents();
}

void Measure(std::string_view label, int repeats, const engine::Action& step) {
    drive::Samples samples;
    for (int i = 0; i < repeats; ++i) {
        const auto start = std::chrono::steady_clock::now();
        step();
        samples.Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::puts(engine::Format("{0}, ms: {1}", label, samples.Summary()).c_str());
}

}  // namespace bench

/// Runs the benchmarks that are named, or all of them. Each line shows as soon as it is measured, even in a file. The
/// figures are for the software rasteriser, with a GPU as without, and so are those of the driver programs it starts.
int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", /*overwrite=*/1);
    return app::RunProgram("backblast-bench", [&] {
        const std::vector<std::string_view> names(argv + 1, argv + argc);
        for (const std::string_view name : names) {
            if (std::ranges::count(bench::kBenchmarks, name, &bench::Benchmark::name) > 0) continue;
            throw std::invalid_argument(engine::Format("there is no benchmark \"{0}\"", name));
        }
        for (const bench::Benchmark& benchmark : bench::kBenchmarks) {
            if (names.empty() ? benchmark.inAll : std::ranges::count(names, benchmark.name) > 0) benchmark.run();
        }
    });
}
