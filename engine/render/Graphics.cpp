/*
 * Renders a frame off screen: cameras with a target texture first, then the screen's cameras into
 * one shared scene target, then the effects, and the overlays last. The public class only forwards
 * to a pipeline that holds the targets and passes. Reading or copying the frame uses the target
 * that the last draw filled, so a draw must come first.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Overlay.h"
#include "engine/render/gl/FlatPass.h"
#include "engine/render/gl/ScenePass.h"
#include "engine/render/world/NightVisionEffect.h"

#include <malloc.h>

namespace engine {
namespace {

/// What every OpenGL ES 3.0 offers.
constexpr int kSamples = 4;

/// A software rasteriser allocates and frees its bins in every frame. Handing that memory back to the system each time
/// makes frames take up to three times as long.
void KeepFreedMemory() {
    constexpr int kMegabyte = 1 << 20;
    // Up to 1 GiB of freed memory at the top of the heap stays with the process, and the heap
    // grows with 64 MiB to spare. This holds for the whole process.
    mallopt(M_TRIM_THRESHOLD, 1024 * kMegabyte);
    mallopt(M_TOP_PAD, 64 * kMegabyte);
}

bool IsSoftwareRasteriser() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

GraphicsConfig SupportedConfig() {
    const Asset<GraphicsConfig> authored = Assets::Find<GraphicsConfig>("Config/Graphics");
    GraphicsConfig config = authored ? *authored : GraphicsConfig();
    if (config.antiAliasing == AntiAliasing::Automatic) {
        config.antiAliasing = IsSoftwareRasteriser() ? AntiAliasing::Filter : AntiAliasing::Multisample;
    }
    // 0 passes through and keeps shadows off; larger sizes are cut to what the driver takes.
    config.shadowMapSize = std::clamp(config.shadowMapSize, 0, gl::Limit(GL_MAX_TEXTURE_SIZE));
    return config;
}

}  // namespace

void GraphicsConfig::Describe(Fields<GraphicsConfig>& fields) {
    fields.Add("antiAliasing", &GraphicsConfig::antiAliasing);
    fields.Add("shadowMapSize", &GraphicsConfig::shadowMapSize);
}

class Graphics::Pipeline {
public:
    DrawFigures DrawFrame() {
        m_device.BeginFrame();
        m_frame.Resize(Screen::Size());

        std::vector<Ref<Camera>> screenCameras;
        for (const Ref<Camera> camera : Camera::All()) {
            if (camera->targetTexture) {
                DrawIntoTexture(*camera);
            } else {
                // Held back until the loop has ended, so that the textures are up to date when a
                // screen camera shows them, whatever the depths.
                screenCameras.push_back(camera);
            }
        }
        DrawScreen(screenCameras);

        m_overlay.Clear();
        Overlay::Collect(m_overlay);
        // Comes after the effects, so neither night vision nor the edge filter touches the
        // overlays. It relies on `DrawScreen` having left the frame bound.
        m_flatPass.DrawBatch(m_overlay, m_frame.Size());
        return m_device.Figures();
    }

    const gl::ColorTarget& Frame() const { return m_frame; }

private:
    void DrawIntoTexture(const Camera& camera) {
        if (!camera.targetTexture->IsRenderTarget()) return;
        // The edge filter only runs on the screen's picture, so here each setting but `Off` gets
        // multisampling.
        m_textureScene.Resize(camera.PixelSize(), m_config.antiAliasing == AntiAliasing::Off ? 0 : kSamples);
        m_scenePass.Draw(camera, m_textureScene, true);
        m_textureScene.ResolveInto(m_device.TargetOf(*camera.targetTexture));
    }

    /// Leaves the frame bound.
    void DrawScreen(std::span<const Ref<Camera>> cameras) {
        if (cameras.empty()) {
            m_frame.Bind();
            return gl::ClearColor(kBlack);
        }
        m_screenScene.Resize(m_frame.Size(), m_config.antiAliasing == AntiAliasing::Multisample ? kSamples : 0);
        for (const Ref<Camera> camera : cameras) m_scenePass.Draw(*camera, m_screenScene, camera == cameras.front());
        ApplyEffects();
    }

    void ApplyEffects() {
        const NightVisionEffect* nightVision = NightVisionEffect::Active();
        const bool hasEffect = nightVision || m_config.antiAliasing == AntiAliasing::Filter;
        // An effect reads one target while it draws into another, so the scene goes by way of this
        // one only when an effect runs.
        if (hasEffect) m_beforeEffect.Resize(m_frame.Size());
        m_screenScene.ResolveInto(hasEffect ? m_beforeEffect : m_frame);
        m_frame.Bind();
        // Night vision takes precedence: when it is active, the edge filter does not run.
        if (nightVision) {
            m_flatPass.DrawNightVision(*nightVision, m_beforeEffect);
        } else if (hasEffect) {
            m_flatPass.DrawWithSoftEdges(m_beforeEffect);
        }
    }

    // Members are built in the order declared, so the config and the device must stay above the
    // passes that take them.
    GraphicsConfig m_config = SupportedConfig();
    gl::Device m_device;
    gl::ScenePass m_scenePass{m_device, m_config.shadowMapSize};
    gl::FlatPass m_flatPass{m_device};
    gl::SceneTarget m_screenScene;
    gl::SceneTarget m_textureScene;
    gl::ColorTarget m_beforeEffect;
    gl::ColorTarget m_frame;
    Batch2D m_overlay;
};

Graphics::Graphics() : m_pipeline(std::make_unique<Pipeline>()) {
    KeepFreedMemory();
}

// Must stay below `Pipeline`, as the pointer can only delete a complete type.
Graphics::~Graphics() = default;

DrawFigures Graphics::DrawFrame() {
    return m_pipeline->DrawFrame();
}

void Graphics::Finish() {
    glFinish();
}

Bitmap Graphics::ReadFrame() {
    return m_pipeline->Frame().ReadOpaque();
}

void Graphics::CopyFrameToWindow() {
    m_pipeline->Frame().CopyToWindow();
}

}  // namespace engine
