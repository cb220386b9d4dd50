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
};

double ResidentMegabytes() {
    double pages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return std::round(residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20) * 10) / 10;
}

}  // namespace

void AddStatsCommand(Driver& driver) {
    const auto measurements = std::make_shared<Measurements>();
    driver.FrameRan().Add([measurements](double milliseconds) { measurements->simulation.Add(milliseconds); });
    driver.AddCommand("stats", [measurements](Arguments&) {
        const Measurements taken = std::exchange(*measurements, {});
        return engine::ValueMap{{"frames", taken.simulation.Count()},
                                {"simMs", taken.simulation.Summary()},
                                {"renderMs", taken.drawing.Summary()},
                                {"objects", engine::CountObjects()},
                                {"rssMb", ResidentMegabytes()}};
    });
}

}  // namespace drive
