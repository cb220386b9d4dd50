/*
 * Moves clip playbacks on and sends the events they pass, for the players derived from this class.
 * While enabled, a player is listed in the AnimationSystem, which ticks it. Tick lets the derived
 * class advance and pose through Animate, and Advance gathers due events on the way. They are sent
 * only after Animate returns.
 */
#include "engine/animation/AnimationPlayer.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/clips/PoseMixer.h"

namespace engine {
namespace {

/// Adds the events that lie after the playback's time and up to `until`, once for each cycle that it covers.
void CollectEvents(const AnimationClip& clip, const Playback& playback, double until,
                   std::vector<AnimationEvent>& due) {
    // Time is counted in cycles. Going from 1.9 to 2.2 in a looping clip visits cycles 1 and 2, so
    // an event at 0.1 is tested at 1.1, already past, and at 2.1, which is due.
    const auto first = clip.loop ? static_cast<long>(playback.cycles) : 0;
    const auto last = clip.loop ? static_cast<long>(until) : 0;
    for (long cycle = first; cycle <= last; ++cycle) {
        for (const AnimationEvent& event : clip.events) {
            const double moment = static_cast<double>(cycle) + event.at;
            // The start is exclusive, so no event is sent twice by adjoining steps. The hasBegun
            // test lets an event at 0 through on the first step.
            if ((moment > playback.cycles || !playback.hasBegun) && moment <= until) due.push_back(event);
        }
    }
}

}  // namespace

AnimationPlayer::AnimationPlayer() : m_mixer(std::make_unique<PoseMixer>()) {}

AnimationPlayer::~AnimationPlayer() = default;

void AnimationPlayer::Describe(Fields<AnimationPlayer>& fields) {
    fields.Add("speed", &AnimationPlayer::speed);
    fields.Add("timeBase", &AnimationPlayer::timeBase);
    fields.Add("applyRootMotion", &AnimationPlayer::applyRootMotion);
}

void AnimationPlayer::OnEnable() {
    PerRun<AnimationSystem>::Get().Add(*this);
}

void AnimationPlayer::OnDisable() {
    PerRun<AnimationSystem>::Get().Remove(*this);
}

void AnimationPlayer::Bind(std::span<const AnimationClip* const> clips) {
    *m_mixer = PoseMixer(Object(), clips);
}

void AnimationPlayer::Advance(Playback& playback, double cycles) {
    const double until = playback.cycles + cycles;
    constexpr float kHalf = 0.5f;
    // Of two blended clips only the heavier one sends events and moves the object; at exactly half
    // it is the first.
    if (const AnimationClip* leading = playback.secondWeight > kHalf ? playback.second : playback.clip) {
        CollectEvents(*leading, playback, until, m_dueEvents);
        if (applyRootMotion && !leading->rootMotion.keys.empty()) {
            const Vec3 step = leading->RootMotionAfter(until) - leading->RootMotionAfter(playback.cycles);
            Object().Translate(step * Object().WorldScale());
        }
    }
    // Set last, because the events and the root motion above are measured from the old time.
    playback.cycles = until;
    playback.hasBegun = true;
}

void AnimationPlayer::Tick() {
    if (m_suspended) return;
    Animate(Time::Delta(timeBase) * speed);
    // The list is emptied before sending, so events gathered by a receiver's doing wait for their
    // own turn. An earlier event may also destroy this component, hence the check on each.
    for (const AnimationEvent& event : std::exchange(m_dueEvents, {})) {
        if (!IsDestroyed()) Send(event);
    }
}

void AnimationPlayer::Send(const AnimationEvent& event) {
    // The event climbs from this object towards the root until one object accepts it; if none
    // does, it is dropped.
    Ref<SceneObject> receiver = Object();
    while (receiver && !receiver->SendMessage(event.call, event.with)) receiver = receiver->Parent();
}

}  // namespace engine
