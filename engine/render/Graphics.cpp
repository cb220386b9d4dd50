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

/// A software rasteriser allocates and frees its bins in every frame. Handing that memory back to the system each time
/// makes frames take up to three times as long.
void KeepFreedMemory() {
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 1024 * kMegabyte);
    mallopt(M_TOP_PAD, 64 * kMegabyte);
}

GraphicsConfig SupportedConfig() {
    const Asset<GraphicsConfig> authored = Assets::Find<GraphicsConfig>("Config/Graphics");
    GraphicsConfig config = authored ? *authored : GraphicsConfig();
    config.antiAliasing = std::clamp(config.antiAliasing, 0, gl::Limit(GL_MAX_SAMPLES));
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
                screenCameras.push_back(camera);
            }
        }
        DrawScreen(screenCameras);

        m_overlay.Clear();
        Overlay::Collect(m_overlay);
        m_flatPass.DrawBatch(m_overlay, m_frame.Size());
        return m_device.Figures();
    }

    const gl::ColorTarget& Frame() const { return m_frame; }

private:
    void DrawIntoTexture(const Camera& camera) {
        if (!camera.targetTexture->IsRenderTarget()) return;
        m_textureScene.Resize(camera.PixelSize(), m_config.antiAliasing);
        m_scenePass.Draw(camera, m_textureScene, true);
        m_textureScene.ResolveInto(m_device.TargetOf(*camera.targetTexture));
    }

    /// Leaves the frame bound.
    void DrawScreen(std::span<const Ref<Camera>> cameras) {
        if (cameras.empty()) {
            m_frame.Bind();
            return gl::ClearColor(kBlack);
        }
        m_screenScene.Resize(m_frame.Size(), m_config.antiAliasing);
        for (const Ref<Camera> camera : cameras) m_scenePass.Draw(*camera, m_screenScene, camera == cameras.front());

        const NightVisionEffect* nightVision = NightVisionEffect::Active();
        if (nightVision) m_beforeEffect.Resize(m_frame.Size());
        m_screenScene.ResolveInto(nightVision ? m_beforeEffect : m_frame);
        m_frame.Bind();
        if (nightVision) m_flatPass.DrawNightVision(*nightVision, m_beforeEffect);
    }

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
