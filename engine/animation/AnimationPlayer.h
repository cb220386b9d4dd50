#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Component.h"

#include <memory>
#include <span>

namespace engine {

class PoseMixer;
struct AnimationClip;
struct AnimationEvent;
struct Playback;

/// What `Animator` and `LegacyAnimation` share: a component that poses the objects below it from clips. Calls on a
/// hidden or disabled one are harmless, and take effect when it runs again.
class AnimationPlayer : public Component {
public:
    float speed = 1;
    /// `Real` plays on at time scale 0.
    TimeBase timeBase = TimeBase::Game;
    /// Whether the clips' root motion moves the object.
    bool applyRootMotion = false;

    AnimationPlayer();
    ~AnimationPlayer() override;

    static void Describe(Fields<AnimationPlayer>& fields);

    /// Leaves the pose to something else, such as a ragdoll, without being disabled. Time stands still meanwhile.
    void SetSuspended(bool suspended) { m_suspended = suspended; }
    bool IsPosing() const { return IsActiveAndEnabled() && !m_suspended; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Plays on by `seconds`, to which `speed` has been applied, and poses the objects.
    virtual void Animate(float seconds) = 0;

    /// Finds what the clips animate and takes the present values as the rest pose.
    void Bind(std::span<const AnimationClip* const> clips);
    PoseMixer& Mixer() { return *m_mixer; }
    /// Moves a playback on, with its root motion. The events it passes are sent once the frame is posed.
    void Advance(Playback& playback, double cycles);

private:
    friend class AnimationSystem;

    void Tick();
    void Send(const AnimationEvent& event);

    std::unique_ptr<PoseMixer> m_mixer;
    std::vector<AnimationEvent> m_dueEvents;
    bool m_suspended = false;
};

}  // namespace engine
