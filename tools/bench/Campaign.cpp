/*
 * Has the bot win 200 levels in one game session, then prints frame times, peak memory and how far
 * the scene and the memory have grown. The driver reports each frame to a listener that feeds
 * FrameRecord, while the loop in Campaign tells the record which level has been reached and closes
 * it once the main list is won. The loop also notes what stood at the start of each level, and
 * CompareLoops sets the last of these notes beside the same level in earlier loops. The record is
 * declared before the session, so it outlives the driver that reports to it.
 */
#include "tools/bench/Benchmarks.h"
#include "tools/bench/GameSession.h"
#include "tools/drive/Samples.h"

#include <cmath>

namespace bench {
namespace {

// Counts wins, not attempts. It has to reach into a second loop over the repeated list, or
// CompareLoops may find no earlier match and throw.
constexpr int kLevels = 200;

/// What stood in the first cover of a level.
struct LevelStart {
    int number = 0;
    std::string name;
    int objects = 0;
    double residentMb = 0;
};

/// One frame, and where in the run it fell.
struct Frame {
    double milliseconds = 0;
    double processorMilliseconds = 0;
    int level = 0;
    int framesIntoLevel = 0;

    std::string Describe() const {
        const std::string where =
            level == 0
                ? engine::Format("{0} frames after the launch", framesIntoLevel)
                : engine::Format("{0} frames after the bot reached level {1}'s first cover", framesIntoLevel, level);
        return engine::Format("{0:F2} ms, {1:F2} of them this thread's processor time, {2}", milliseconds,
                              processorMilliseconds, where);
    }
};

/// The frames of the main list, level loads included, and the slowest of all.
class FrameRecord {
public:
    void Add(double milliseconds, double processorMilliseconds) {
        const Frame frame{milliseconds, processorMilliseconds, m_level, ++m_framesIntoLevel};
        if (!m_closed) {
            m_frames.Add(milliseconds);
            m_processorFrames.Add(processorMilliseconds);
        }
        // Wall time and processor time each keep their own worst frame, since a frame can be slow
        // only because other programs had the processor. Of equal frames the earliest stays.
        if (milliseconds > m_slowest.milliseconds) m_slowest = frame;
        if (processorMilliseconds > m_busiest.processorMilliseconds) m_busiest = frame;
    }
    void EnterLevel(int number) {
        // Another attempt at the same level goes on counting: if the first took 900 frames, the
        // next one starts at 901. Campaign calls this after "advance", so the frames that lead to
        // a level's first cover still count under the level before it.
        if (number != m_level) m_framesIntoLevel = 0;
        m_level = number;
    }
    /// The main list is over: frames from here on count only towards the slowest.
    void Close() { m_closed = true; }

    void Print() const {
        const std::initializer_list<std::string_view> kFigures{"mean", "p50", "p95", "p99", "max"};
        std::puts(engine::Format("Simulation over the main list, {0} frames: {1} ms (targets: mean < 0.4, p99 < 2)",
                                 m_frames.Count(), Describe(m_frames.Summary(), kFigures))
                      .c_str());
        std::puts(engine::Format("  The same in processor time, without what other programs took: {0} ms",
                                 Describe(m_processorFrames.Summary(), kFigures))
                      .c_str());
        std::puts(engine::Format("The slowest frame of all {0} levels, loads included (target: < 50): {1}", kLevels,
                                 m_slowest.Describe())
                      .c_str());
        std::puts(engine::Format("  The one that took the most processor time: {0}", m_busiest.Describe()).c_str());
    }

private:
    drive::Samples m_frames;
    drive::Samples m_processorFrames;
    bool m_closed = false;
    /// 0 until the bot reaches the first cover of level 1.
    int m_level = 0;
    int m_framesIntoLevel = 0;
    Frame m_slowest;
    Frame m_busiest;
};

double PercentFrom(double before, double after) {
    // From 200 to 210 gives 10 / 200 * 100 = 5; a zero start gives 0 instead of a division by
    // zero.
    return before == 0 ? 0 : (after - before) / before * 100;
}

/// Sets the last level beside the same level in each earlier loop over the repeated list.
void CompareLoops(const std::vector<LevelStart>& starts, int mainLevels) {
    const LevelStart& last = starts.back();
    std::vector<const LevelStart*> earlier;
    for (const LevelStart& start : starts) {
        // Levels of the main list are left out even when the name matches, so that a repeated
        // level is compared only with other repeats. The pointers stay valid because nothing
        // changes `starts` meanwhile.
        if (start.number > mainLevels && start.number < last.number && start.name == last.name)
            earlier.push_back(&start);
    }
    if (earlier.empty()) throw std::logic_error("the levels never came round again");
    const LevelStart& first = *earlier.front();
    std::puts(engine::Format("Level {0} ({1}) against level {2}, its first loop: {3} objects against {4} ({5:F1} %), "
                             "{6:F1} MB resident against {7:F1} ({8:F1} %) (target: within 5 %)",
                             last.number, last.name, first.number, last.objects, first.objects,
                             PercentFrom(first.objects, last.objects), last.residentMb, first.residentMb,
                             PercentFrom(first.residentMb, last.residentMb))
                  .c_str());
    std::vector<std::string> passes;
    for (const LevelStart* start : earlier) {
        passes.push_back(engine::Format("{0}: {1}, {2:F1} MB", start->number, start->objects, start->residentMb));
    }
    std::puts(("  Each loop before: " + engine::Join(passes, "; ")).c_str());
}

}  // namespace

void Campaign() {
    ForgetPeakMemory();
    FrameRecord record;
    GameSession game;
    drive::Driver& driver = game.GetDriver();
    // Added before the first command, so the frames up to the start menu are recorded too, under
    // level 0.
    driver.FrameRan().Add(
        [&](double milliseconds) { record.Add(milliseconds, driver.LastFrameProcessorMilliseconds()); });
    game.Do("until screens=StartMenu");
    const int mainLevels = static_cast<int>(GameSession::MainLevels().size());

    std::vector<LevelStart> starts;
    for (int won = 0; won < kLevels;) {
        game.Do("advance");
        // The driver keeps each call that reached the vendors' stand-ins until it is asked for them, which the game
        // alone would not: some 17 kB a level.
        game.Do("calls");
        const engine::Value state = game.Do("state");
        const engine::Value stats = game.Do("stats");
        const int number = state["level"].AsInt();
        record.EnterLevel(number);
        // A pass that finds the same number again adds nothing, so each level keeps the figures of
        // its first attempt.
        if (starts.empty() || starts.back().number != number) {
            starts.push_back(
                {number, state["levelName"].AsString(), stats["objects"].AsInt(), stats["rssMb"].AsDouble()});
        }
        // Any other result leaves `won` as it is, and the next pass advances and plays again.
        if (game.Do("autoplay")["result"].AsString() != "won") continue;
        if (++won == mainLevels) record.Close();
    }
    record.Print();
    std::puts(engine::Format("Resident at most, without drawing: {0:F1} MB (target: < 150)", PeakResidentMegabytes())
                  .c_str());
    CompareLoops(starts, mainLevels);
}

}  // namespace bench
