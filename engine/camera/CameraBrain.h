#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Ease.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// How the view gets from one virtual camera to the next.
struct CameraBlend {
    /// The names of the two cameras' objects; an empty one stands for any.
    std::string from;
    std::string to;
    /// 0 is a cut.
    float seconds = 0.5f;
    Ease ease = Ease::InOutSine;

    static void Describe(Fields<CameraBlend>& fields);
};

/// Drives its object, and the `Camera` on it, from the foremost virtual camera, and blends when that changes. It runs
/// once a frame, after bodies are interpolated and everything else has moved, so it follows either without jitter.
class CameraBrain : public Component {
public:
    /// The camera switched to, and the one before it, which may be none.
    using SwitchEvent = Event<Ref<VirtualCamera>, Ref<VirtualCamera>>;

    CameraBlend defaultBlend;
    /// The first that matches a switch replaces the default.
    std::vector<CameraBlend> blends;
    TimeBase blendTimeBase = TimeBase::Real;
    int channel = 0;

    static void Describe(Fields<CameraBrain>& fields);

    /// The camera shown, or being blended to.
    Ref<VirtualCamera> ActiveCamera() const { return m_active; }
    bool IsBlending() const { return m_transition.has_value(); }

    SwitchEvent& CameraActivated() { return m_cameraActivated; }
    /// Raised exactly once for every `CameraActivated`, cuts included. For a blend that the next switch cuts short it
    /// comes just before that switch is reported, when its camera is no longer the `ActiveCamera`.
    SwitchEvent& BlendEnded() { return m_blendEnded; }

private:
    struct Transition {
        Ref<VirtualCamera> to;
        Ref<VirtualCamera> from;
        CameraBlend blend;
        CameraPose fromPose;
        /// The outgoing camera goes on moving, unless the view had not reached it yet.
        bool fromMoves = false;
        float elapsed = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Drive();
    void SwitchTo(VirtualCamera& next);
    const CameraBlend& BlendBetween(Ref<VirtualCamera> from, const VirtualCamera& to) const;
    CameraPose Blended(const CameraPose& destination);
    void Show(CameraPose pose);

    SwitchEvent m_cameraActivated;
    SwitchEvent m_blendEnded;
    Ref<VirtualCamera> m_active;
    std::optional<Transition> m_transition;
    std::optional<CameraPose> m_shown;
};

}  // namespace engine
