#pragma once

#include "engine/ui/layout/Canvas.h"
#include "engine/ui/pointer/PointerRouter.h"

#include <vector>

namespace engine {

class Batch2D;

/// Runs the enabled canvases through the frame: the pointer, the layout and the drawing.
class UiSystem {
public:
    UiSystem();

    void Add(Canvas& canvas) { m_canvases.emplace_back(canvas); }
    void Remove(Canvas& canvas) { std::erase(m_canvases, Ref<Canvas>(canvas)); }
    /// From back to front.
    std::vector<Ref<Canvas>> ScreenCanvases() const;
    const PointerRouter& Router() const { return m_router; }

private:
    void LayOut();
    void Draw(Batch2D& batch) const;
    void DrawWorldCanvases(Batch2D& batch) const;

    std::vector<Ref<Canvas>> m_canvases;
    PointerRouter m_router;
};

}  // namespace engine
