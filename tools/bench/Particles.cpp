/*
 * Times three costs of particle effects: making and removing a blast, building its triangles, and
 * running frames with 100 fires in the scene.
 */
#include "engine/assets/Template.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/drawables/DrawList.h"
#include "engine/scene/FrameLoop.h"
#include "tools/bench/Benchmarks.h"

namespace bench {

void Particles() {
    const BareEngine engine;
    const auto blast = engine::Template::Load("Templates/Effects/Blast");
    // Each copy is destroyed within the step, so the 200 repeats do not pile up blasts.
    Measure("Making a blast and removing it", 200, [&] { engine::DestroyImmediate(engine::Instantiate(blast)); });

    const auto system = engine::Instantiate(blast).GetComponent<engine::ParticleSystem>();
    // Lets the blast develop for 20 frames; the timed draws then run no frames between them, so
    // all of them see it at the same moment.
    for (int frame = 0; frame < 20; ++frame) engine::FrameLoop::RunFrame();
    engine::DrawList list;
    Measure("Building the triangles of a blast at its height", 500, [&] {
        list.Begin({0, 5, -30}, engine::kIdentity);
        system->Draw(list);
    });

    for (int i = 0; i < 100; ++i) engine::Instantiate(engine::Template::Load("Templates/Effects/Burning"));
    Measure("A frame of 100 fires that nothing draws", 2000, engine::FrameLoop::RunFrame);
}

}  // namespace bench
