/*
 * Times the drawing of a scene of 300 props, first from a still camera and then from a moving one.
 * Both measurements share one draw step, which turns the movers, draws and finishes the frame
 * without running the frame loop.
 */
#include "engine/Engine.h"
#include "engine/scene/FrameLoop.h"
#include "engine/window/Display.h"
#include "tools/bench/Benchmarks.h"

namespace bench {
namespace {

constexpr int kProps = 300;
constexpr int kPropsInRow = 10;
constexpr int kPropsForEachMover = 10;
constexpr int kWarmUpFrames = 20;
constexpr int kFrames = 100;

/// Fills the camera's view with rows of props and returns those that are to move.
std::vector<Ref<SceneObject>> PlaceProps(SceneObject& original) {
    std::vector<Ref<SceneObject>> movers;
    for (int i = 0; i < kProps; ++i) {
        const int row = i / kPropsInRow;
        // Rows stand 2.4 apart, from depth 8 to 77.6, and widen with distance to fill the view:
        // the outermost props are at x = 4.2 either side in the first row and about 25 in the
        // last.
        const float depth = 8 + 2.4f * static_cast<float>(row);
        const float across = static_cast<float>(i % kPropsInRow) / (kPropsInRow - 1) - 0.5f;
        SceneObject& prop = engine::Instantiate(original, {across * (depth + 6) * 0.6f, 0, depth}, engine::kIdentity);
        prop.SetActive(true);
        // Picks one prop in each row, a different column from row to row: 0, then 9, then 8. That
        // makes 30 movers.
        if ((i + row) % kPropsForEachMover == 0) movers.emplace_back(prop);
    }
    return movers;
}

}  // namespace

void Drawing() {
    const BareEngine bareEngine;
    SceneObject& scene = engine::Instantiate(Template::Load("Templates/Tools/DrawBenchmark"));
    SceneObject& camera = *scene.FindChild("Camera");
    const std::vector<Ref<SceneObject>> movers = PlaceProps(*scene.FindChild("Prop"));
    engine::FrameLoop::RunFrame();

    engine::Display display;
    engine::DrawFigures figures;
    const auto draw = [&] {
        for (const Ref<SceneObject> mover : movers) mover->Rotate({0, 3, 0});
        figures = display.GetGraphics().DrawFrame();
        display.GetGraphics().Finish();
    };
    // These frames also fill `figures`, which the label below reads before the first timed frame.
    for (int i = 0; i < kWarmUpFrames; ++i) draw();

    Measure(Format("{0} objects, {1} of them moving, with terrain, sky, shadows and a HUD ({2} draws, {3} triangles)",
                   kProps, movers.size(), figures.draws, figures.triangles),
            kFrames, draw);
    int frame = 0;
    Measure("The same from a camera that flies a unit a frame", kFrames, [&] {
        camera.SetPosition({0, 6, engine::PingPong(static_cast<float>(++frame), 40) - 26});
        draw();
    });
}

}  // namespace bench
