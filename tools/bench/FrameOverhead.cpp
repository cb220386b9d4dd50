#include "engine/scene/Component.h"
#include "engine/scene/FrameLoop.h"
#include "tools/bench/Benchmarks.h"

namespace bench {
namespace {

class Ticker : public engine::Component {
public:
    engine::Routine Sleep() { co_await engine::Seconds(1e6f); }

private:
    void Update() override { m_age += engine::Time::Delta(); }

    float m_age = 0;
};

}  // namespace

void FrameOverhead() {
    const BareEngine engine;
    for (int i = 0; i < 10'000; ++i) {
        Ticker& ticker = engine::SceneObject::Create("Ticker").AddComponent<Ticker>();
        if (i % 10 == 0) ticker.StartRoutine(ticker.Sleep());
    }
    Measure("A frame of 10,000 updating components and 1,000 waiting routines", 2000, engine::FrameLoop::RunFrame);
}

}  // namespace bench
