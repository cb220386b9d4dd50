#pragma once

#include "engine/assets/Describe.h"
#include "engine/render/Bitmap.h"

#include <memory>

namespace engine {

/// `Filter` softens the edges of the finished picture. `Automatic` is that on a software rasteriser, where
/// multisampling doubles the cost of a frame, and `Multisample` elsewhere.
enum class AntiAliasing { Automatic, Multisample, Filter, Off };

/// The asset "Config/Graphics".
struct GraphicsConfig {
    AntiAliasing antiAliasing = AntiAliasing::Automatic;
    /// 0 turns shadows off.
    int shadowMapSize = 2048;

    static void Describe(Fields<GraphicsConfig>& fields);
};

/// What a frame sent to the GPU, shadows and overlays included.
struct DrawFigures {
    int draws = 0;
    int triangles = 0;
};

/// Draws the cameras and the overlays into a frame of the screen's size. An OpenGL ES 3.0 context must be current for
/// all of its life.
class Graphics {
public:
    Graphics();
    ~Graphics();

    DrawFigures DrawFrame();
    /// Waits until the GPU has drawn it.
    void Finish();
    /// The frame last drawn.
    Bitmap ReadFrame();
    /// Copies the frame last drawn to the context's own surface.
    void CopyFrameToWindow();

private:
    class Pipeline;

    std::unique_ptr<Pipeline> m_pipeline;
};

}  // namespace engine
