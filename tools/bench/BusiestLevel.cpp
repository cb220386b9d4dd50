#include "tools/bench/Benchmarks.h"
#include "tools/bench/GameSession.h"

namespace bench {
namespace {

constexpr float kSurveySeconds = 1;
constexpr int kRuns = 3;

struct View {
    int level = 0;
    int triangles = 0;
    int draws = 0;
};

/// What the first cover of each level of the main list shows, drawn for a second. The way there is not drawn, which
/// would only make the survey slower.
std::vector<View> SurveyLevels() {
    std::vector<View> views;
    for (int level = 1;; ++level) {
        GameSession game(level);
        game.Do("advance");
        game.Do("render on");
        game.Do("stats");
        game.Do(engine::Format("wait {0}", kSurveySeconds));
        const engine::Value stats = game.Do("stats");
        views.push_back({level, stats["triangles"].AsInt(), stats["draws"].AsInt()});
        if (level >= static_cast<int>(GameSession::MainLevels().size())) return views;
    }
}

/// Plays the level through with every frame drawn.
void PlayDrawn(int level) {
    ForgetPeakMemory();
    GameSession game(level);
    game.Do("render on");
    game.Do("advance");
    game.Do("stats");
    const std::string result = game.Do("autoplay")["result"].AsString();
    const engine::Value stats = game.Do("stats");
    std::puts(engine::Format("  {0} frames, {1}: {2} ms (targets: p50 < 16, p95 < 20); resident at most {3:F1} MB "
                             "(target: < 400)",
                             stats["frames"], result, Describe(stats["renderMs"], {"mean", "p50", "p95", "p99", "max"}),
                             PeakResidentMegabytes())
                  .c_str());
}

}  // namespace

void BusiestLevel() {
    const std::vector<View> views = SurveyLevels();
    const View busiest = std::ranges::max(views, {}, &View::triangles);
    std::puts(engine::Format("Drawing level {0}, the busiest of {1} ({2} triangles in {3} draws at its first cover), "
                             "on {4} runs:",
                             busiest.level, views.size(), busiest.triangles, busiest.draws, kRuns)
                  .c_str());
    for (int run = 0; run < kRuns; ++run) PlayDrawn(busiest.level);
}

}  // namespace bench
