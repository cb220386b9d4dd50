#pragma once

#include "engine/assets/Assets.h"

#include <functional>

struct ImGuiContext;

namespace engine {

class Batch2D;
class Texture;

/// Dear ImGui on the engine's own input and 2D batch. It needs no GL context.
class ImGuiHost {
public:
    ImGuiHost();
    ImGuiHost(const ImGuiHost&) = delete;
    ImGuiHost& operator=(const ImGuiHost&) = delete;
    ~ImGuiHost();

    /// Runs `submit`, which calls ImGui's widgets, on this frame's input.
    void RunFrame(const std::function<void()>& submit);
    /// Adds the picture of the last frame that was run.
    void Draw(Batch2D& batch) const;

private:
    void LoadFont();

    ImGuiContext* m_context;
    Asset<Texture> m_font;
};

}  // namespace engine
