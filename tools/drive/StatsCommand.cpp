/*
 * Gathers figures for each frame through the driver's two frame events and reports them with
 * `stats`. The listeners and the command share one set of measurements. The command empties it, so
 * each reply covers the frames since the one before.
 */
#include "engine/render/Graphics.h"
#include "engine/scene/Search.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Samples.h"

#include <unistd.h>

#include <fstream>

namespace drive {
namespace {

struct Measurements {
    Samples simulation;
    Samples drawing;
    Samples draws;
    Samples triangles;
};

int RoundedMean(const Samples& samples) {
    return engine::RoundToInt(samples.Summary()["mean"].AsFloat());
}

double ResidentMegabytes() {
    // Both stay 0 if the file cannot be opened, and the result is then 0. The first number is read
    // only to reach the second, the resident pages.
    double pages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    // Pages become megabytes of 2^20 bytes with one decimal: 25600 pages of 4096 bytes give 100.
    return std::round(residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20) * 10) / 10;
}

}  // namespace

void AddStatsCommand(Driver& driver) {
    const auto measurements = std::make_shared<Measurements>();
    driver.FrameRan().Add([measurements](double milliseconds) { measurements->simulation.Add(milliseconds); });
    driver.FrameDrawn().Add([measurements](double milliseconds, const engine::DrawFigures& figures) {
        measurements->drawing.Add(milliseconds);
        measurements->draws.Add(figures.draws);
        measurements->triangles.Add(figures.triangles);
    });
    driver.AddCommand("stats", [measurements](Arguments&) {
        const Measurements taken = std::exchange(*measurements, {});
        // Frames are counted by their simulation samples. After 100 frames with `render` off,
        // "frames" is 100 while the drawing figures are all 0.
        return engine::ValueMap{{"frames", taken.simulation.Count()},
                                {"simMs", taken.simulation.Summary()},
                                {"renderMs", taken.drawing.Summary()},
                                {"draws", RoundedMean(taken.draws)},
                                {"triangles", RoundedMean(taken.triangles)},
                                {"objects", engine::CountObjects()},
                                {"rssMb", ResidentMegabytes()}};
    });
}

}  // namespace drive
