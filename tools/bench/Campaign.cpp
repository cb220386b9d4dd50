#include "tools/bench/Benchmarks.h"
#include "tools/bench/GameSession.h"
#include "tools/drive/Samples.h"

#include <cmath>

namespace bench {
namespace {

constexpr int kLevels = 200;

/// What stood in the first cover of a level.
struct LevelStart {
    int number = 0;
    std::string name;
    int objects = 0;
    double residentMb = 0;
};

/// The frames of the main list, level loads included, and the slowest of them.
class FrameRecord {
public:
    void Add(double milliseconds) {
        if (!m_closed) m_frames.Add(milliseconds);
        if (milliseconds > m_slowest) {
            m_slowest = milliseconds;
            m_slowestAt = m_level;
        }
    }
    void EnterLevel(int number) { m_level = number; }
    /// The main list is over: frames from here on count only towards the slowest.
    void Close() { m_closed = true; }

    void Print() const {
        const engine::Value summary = m_frames.Summary();
        std::puts(engine::Format("Simulation over the main list, {0} frames: {1} ms (targets: mean < 0.4, p99 < 2)",
                                 m_frames.Count(), Describe(summary, {"mean", "p50", "p95", "p99", "max"}))
                      .c_str());
        std::puts(engine::Format(
                      "The slowest frame of all {0} levels, loads included: {1:F2} ms, at level {2} (target: < 50)",
                      kLevels, m_slowest, m_slowestAt)
                      .c_str());
    }

private:
    drive::Samples m_frames;
    bool m_closed = false;
    int m_level = 1;
    double m_slowest = 0;
    int m_slowestAt = 0;
};

double PercentFrom(double before, double after) {
    return before == 0 ? 0 : (after - before) / before * 100;
}

/// Sets the last level beside the same level of the first loop over the repeated list.
void CompareLoops(const std::vector<LevelStart>& starts, int mainLevels) {
    const LevelStart& last = starts.back();
    const auto earlier = std::ranges::find_if(starts, [&](const LevelStart& start) {
        return start.number > mainLevels && start.number < last.number && start.name == last.name;
    });
    if (earlier == starts.end()) throw std::logic_error("the levels never came round again");
    std::puts(
        engine::Format("Level {0} ({1}) against level {2}: {3} objects against {4} ({5:F1} %), {6:F1} MB resident "
                       "against {7:F1} ({8:F1} %) (target: within 5 %)",
                       last.number, last.name, earlier->number, last.objects, earlier->objects,
                       PercentFrom(earlier->objects, last.objects), last.residentMb, earlier->residentMb,
                       PercentFrom(earlier->residentMb, last.residentMb))
            .c_str());
}

}  // namespace

void Campaign() {
    ForgetPeakMemory();
    FrameRecord record;
    GameSession game;
    game.GetDriver().FrameRan().Add([&record](double milliseconds) { record.Add(milliseconds); });
    game.Do("until screens=StartMenu");
    const int mainLevels = static_cast<int>(GameSession::MainLevels().size());

    std::vector<LevelStart> starts;
    for (int won = 0; won < kLevels;) {
        game.Do("advance");
        const engine::Value state = game.Do("state");
        const engine::Value stats = game.Do("stats");
        const int number = state["level"].AsInt();
        record.EnterLevel(number);
        if (starts.empty() || starts.back().number != number) {
            starts.push_back(
                {number, state["levelName"].AsString(), stats["objects"].AsInt(), stats["rssMb"].AsDouble()});
        }
        if (game.Do("autoplay")["result"].AsString() != "won") continue;
        if (++won == mainLevels) record.Close();
    }
    record.Print();
    std::puts(engine::Format("Resident at most, without drawing: {0:F1} MB (target: < 150)", PeakResidentMegabytes())
                  .c_str());
    CompareLoops(starts, mainLevels);
}

}  // namespace bench
