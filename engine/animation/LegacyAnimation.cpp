/*
 * Keeps one Playback and a queue of names, and moves on to the next name when the present clip
 * ends. An empty clip pointer in m_playback is what marks the player as idle, so Stop and the end
 * of a clip both just clear it. Every start goes through Begin.
 */
#include "engine/animation/LegacyAnimation.h"

#include "engine/animation/clips/PoseMixer.h"
#include "engine/core/Log.h"

namespace engine {

void LegacyAnimation::Describe(Fields<LegacyAnimation>& fields) {
    fields.Extends<AnimationPlayer>();
    fields.Add("clips", &LegacyAnimation::clips);
    fields.Add("startClip", &LegacyAnimation::startClip);
    fields.Operation("Play", &LegacyAnimation::Play);
    fields.Operation("Stop", &LegacyAnimation::Stop);
}

void LegacyAnimation::CrossFade(const std::string& name, float seconds) {
    if (IsPlaying(name)) return;
    m_queue.clear();
    Begin(name, seconds);
}

void LegacyAnimation::PlayQueued(const std::string& name) {
    if (IsPlaying()) {
        m_queue.push_back(name);
    } else {
        Begin(name, 0);
    }
}

void LegacyAnimation::Stop() {
    m_playback = {};
    m_queue.clear();
}

void LegacyAnimation::Awake() {
    std::vector<const AnimationClip*> all;
    for (const auto& [name, clip] : clips) {
        // Entries without a clip are left out of the binding.
        if (clip) all.push_back(clip.get());
    }
    Bind(all);
}

void LegacyAnimation::OnEnable() {
    AnimationPlayer::OnEnable();
    if (!startClip.empty()) Begin(startClip, 0);
}

void LegacyAnimation::Animate(float seconds) {
    if (!IsPlaying()) return;
    // Taken before the advance, to notice the end of the present cycle. From 3.4 cycles the end is
    // 4, so a loop with something queued stops there and not at once.
    const double cycleEnd = std::floor(m_playback.cycles) + 1;
    const bool loops = m_playback.clip->loop && m_queue.empty();
    Advance(m_playback, seconds / m_playback.Length());
    Mixer().Pose(m_playback, nullptr, seconds);
    if (loops || m_playback.cycles < cycleEnd) return;
    m_playback = {};
    // Begin leaves nothing playing for an unknown name, so the loop goes on to the next. The name
    // is popped only afterwards, because Begin gets a reference to it.
    while (!IsPlaying() && !m_queue.empty()) {
        Begin(m_queue.front(), 0);
        m_queue.pop_front();
    }
}

void LegacyAnimation::Begin(const std::string& name, float fade) {
    const auto found = clips.find(name);
    // Returns before m_playback is touched, so a clip that is playing goes on.
    if (found == clips.end()) return Log::Warning(Path() + " has no clip \"" + name + "\"");
    m_playback = {};
    m_playback.clip = found->second.get();
    m_playing = name;
    Mixer().BeginFade(fade);
}

}  // namespace engine
