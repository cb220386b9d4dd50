#pragma once

#include "engine/core/Event.h"
#include "engine/render/Batch2D.h"

namespace engine {

/// From back to front. `Immediate` is for components that draw textures and labels straight onto the screen.
enum class OverlayLayer { Ui, Immediate, Console };

/// What is drawn over the cameras' picture.
class Overlay {
public:
    /// Raised only in frames that are drawn, so a handler must change nothing that the game depends on.
    static Event<Batch2D&>& At(OverlayLayer layer);

    /// Raises every layer in order, behind the error boundary.
    static void Collect(Batch2D& batch);
};

}  // namespace engine
