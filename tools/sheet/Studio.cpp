/*
 * Puts one asset at a time into a studio set, lets the frame loop run, and measures what the asset
 * really draws. Photograph then turns that measurement into places for the camera, sun and floor,
 * so Show has to come first. The two share m_bounds and the caption, which a Gui callback
 * subscribed in the constructor draws in each frame.
 */
#include "tools/sheet/Studio.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/drawables/DrawList.h"
#include "engine/render/drawables/MeshRenderer.h"
#include "engine/render/world/Light.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/Gui.h"

#include <fmt/format.h>

namespace sheet {
namespace {

using engine::Bounds;

constexpr float kCaptionSize = 17;
/// Where the levels' sun stands for a camera that looks along Z.
constexpr Vec3 kSunAngles{120, 120, 0};

// Paths under "Models/" hold bare meshes, so they get a new object with a renderer; any other path
// is taken as a template.
SceneObject& Load(const std::string& path) {
    if (!path.starts_with("Models/")) return engine::Instantiate(Template::Load(path));
    const Asset<engine::Model> model = engine::Assets::Load<engine::Model>(path);
    SceneObject& object = SceneObject::Create(path);
    object.AddComponent<engine::MeshRenderer>().model = model;
    return object;
}

struct Measurements {
    std::optional<Bounds> bounds;
    int triangles = 0;
};

// Draws into a list of its own, so bounds and triangles cover just the active drawables. With
// nothing drawn, the bounds stay empty.
Measurements Measure(SceneObject& subject) {
    engine::DrawList list;
    for (const Ref<engine::Drawable> drawable : subject.GetComponentsInChildren<engine::Drawable>()) {
        if (drawable->IsActiveAndEnabled()) drawable->Draw(list);
    }
    Measurements found;
    for (const engine::DrawList::Item& item : list.Items()) {
        // The first item starts the box. Starting from a default box instead could stretch it to
        // places where nothing is drawn.
        if (!found.bounds) found.bounds = item.bounds;
        found.bounds->Encapsulate(item.bounds);
        found.triangles += static_cast<int>(item.section.indexCount / 3);
    }
    return found;
}

}  // namespace

Studio::Studio() : m_set(engine::Instantiate(Template::Load("Templates/Tools/Studio"))) {
    m_subscriptions += engine::Gui::Drawing().Add([this] {
        const Vec2 size = engine::Screen::Size();
        engine::Gui::Label({kCaptionSize / 2, kCaptionSize / 4, size.x, size.y}, m_caption, kCaptionSize);
    });
}

void Studio::Show(const std::string& path, float seconds) {
    engine::DestroyImmediate(m_subject);
    m_subject = Load(path);
    for (const float end = Time::Real() + seconds; Time::Real() <= end;) engine::FrameLoop::RunFrame();

    // The subject is tested again because the frames above ran with it in the scene. Without a
    // subject or bounds, a box at the origin keeps Photograph working.
    const Measurements found = m_subject ? Measure(*m_subject) : Measurements();
    m_bounds = found.bounds.value_or(Bounds::Around(engine::kZero, engine::kOne));
    const Vec3 size = m_bounds.Size();
    // A path without a slash is kept whole, since npos + 1 wraps to 0.
    m_caption = fmt::format("{}\n{:.1f} x {:.1f} x {:.1f}, {} triangles", path.substr(path.rfind('/') + 1), size.x,
                            size.y, size.z, found.triangles);
    // The caption has just changed, so one more frame lets the callback draw it.
    engine::FrameLoop::RunFrame();
}

engine::Bitmap Studio::Photograph(float yaw, float pitch) {
    const Vec3 centre = m_bounds.Center();
    // Half the diagonal is the radius of a sphere around the box, so the subject fits from any
    // angle. The lower limit keeps the distance and the clip planes above 0.
    const float radius = std::max(glm::length(m_bounds.Size()) * 0.5f, 0.01f);

    engine::Camera& camera = *m_set->GetComponentInChildren<engine::Camera>();
    // At this distance the edge of the view just touches the sphere: a radius of 1 and a field of
    // view of 60 degrees give 1 / sin(30) = 2.
    const float distance = radius / std::sin(camera.fieldOfView * 0.5f * engine::kDegToRad);
    const Quat view = engine::Euler(pitch, 180 + yaw, 0);
    camera.Object().SetPose(centre - view * engine::kForward * distance, view);
    camera.nearClip = distance * 0.1f;
    camera.farClip = distance * 20;

    engine::Light& sun = *m_set->GetComponentInChildren<engine::Light>();
    // The sun turns with the yaw, so the light comes from the same side in every picture.
    sun.Object().SetEulerAngles(kSunAngles + Vec3(0, 180 + yaw, 0));
    sun.shadowDistance = distance * 2;

    SceneObject& floor = *m_set->FindChild("Floor");
    floor.SetPosition({centre.x, m_bounds.min.y, centre.z});
    floor.SetLocalScale({distance * 8, radius, distance * 8});
    return m_display.Capture();
}

}  // namespace sheet
