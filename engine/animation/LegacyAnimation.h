#pragma once

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/clips/Playback.h"

#include <deque>
#include <map>

namespace engine {

/// Plays clips by name, one at a time and without a state machine. An unknown name is a warning.
class LegacyAnimation : public AnimationPlayer {
public:
    std::map<std::string, Asset<AnimationClip>, std::less<>> clips;
    /// Played whenever the component is enabled, if set.
    std::string startClip;

    static void Describe(Fields<LegacyAnimation>& fields);

    /// Both leave a clip that is already playing as it is, and drop the queue otherwise.
    void Play(const std::string& name) { CrossFade(name, 0); }
    void CrossFade(const std::string& name, float seconds);
    /// Plays the clip when those before it have ended, or at once if none is playing. A loop ends with its cycle.
    void PlayQueued(const std::string& name);
    /// Leaves the objects as they stand.
    void Stop();

    bool IsPlaying() const { return m_playback.clip != nullptr; }
    bool IsPlaying(const std::string& name) const { return IsPlaying() && m_playing == name; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Animate(float seconds) override;
    void Begin(const std::string& name, float fade);

    Playback m_playback;
    std::string m_playing;
    std::deque<std::string> m_queue;
};

}  // namespace engine
