/*
 * Keeps one event for each layer, per run, and raises them in enum order, back to front.
 */
#include "engine/render/Overlay.h"

#include "engine/core/PerRun.h"

#include <array>

namespace engine {
namespace {

struct OverlayLayers {
    // `Console` must stay last: its value 2 plus one sizes the array.
    std::array<Event<Batch2D&>, static_cast<std::size_t>(OverlayLayer::Console) + 1> events;
};

}  // namespace

Event<Batch2D&>& Overlay::At(OverlayLayer layer) {
    return PerRun<OverlayLayers>::Get().events[static_cast<std::size_t>(layer)];
}

void Overlay::Collect(Batch2D& batch) {
    for (const Event<Batch2D&>& layer : PerRun<OverlayLayers>::Get().events) layer.RaiseGuarded(batch);
}

}  // namespace engine
