/*
 * Turns playing clips into one array of values, with a slot for each bound channel, and writes it
 * to the scene. The constructor binds the channels and records a route from each track to its
 * slot; a clip that it was not given is skipped when sampling. `Pose` starts from the rest values,
 * lays the base and then the overlay on them, mixes in the pose that `BeginFade` saved, and writes
 * last.
 */
#include "engine/animation/clips/PoseMixer.h"

#include <algorithm>

namespace engine {
namespace {

/// The same angles as `degrees`, within half a turn of `reference`.
Vec4 NearestTurn(Vec4 degrees, Vec4 reference) {
    constexpr float kTurn = 360;
    // With 350 degrees and a reference of 10, the rounded quotient is 1 and the result is -10, so
    // a blend turns by 20 degrees rather than 340.
    return degrees - kTurn * glm::round((degrees - reference) / kTurn);
}

}  // namespace

PoseMixer::PoseMixer(SceneObject& root, std::span<const AnimationClip* const> clips) {
    for (const AnimationClip* clip : clips) {
        const auto [entry, isNew] = m_routes.try_emplace(clip);
        if (!isNew) continue;
        for (const Track& track : clip->tracks) entry->second.push_back(RouteOf(track, root));
    }
    // Read only after all routes exist, since taking in choices changes a channel's rest value to
    // 0, the number of its first choice.
    for (const BoundChannel& channel : m_channels) m_rest.push_back(channel.Rest());
}

PoseMixer::Route PoseMixer::RouteOf(const Track& track, SceneObject& root) {
    const auto index = static_cast<std::size_t>(std::ranges::find(m_channels, track.channel, &BoundChannel::Name) -
                                                m_channels.begin());
    if (index == m_channels.size()) m_channels.emplace_back(track.channel, root);
    return {index, m_channels[index].AddChoices(track.choices)};
}

void PoseMixer::BeginFade(float seconds) {
    m_fadeFrom = m_pose;
    m_fadeLength = m_fadeLeft = m_pose.empty() ? 0 : seconds;
    for (BoundChannel& channel : m_channels) channel.ForgetLastWrite();
}

void PoseMixer::Reset() {
    m_pose.clear();
    BeginFade(0);
}

void PoseMixer::Pose(const Playback& base, const Playback* overlay, float seconds) {
    m_pose = m_rest;
    Lay(base);
    if (overlay) Lay(*overlay);
    // The size of the step counts, so a fade also runs out when time is negative.
    m_fadeLeft -= std::abs(seconds);
    // The weight belongs to the old pose and falls from 1 to 0. The test also keeps a zero length
    // from being divided by.
    if (m_fadeLeft > 0) Mix(m_fadeFrom, SmoothStep(0, 1, m_fadeLeft / m_fadeLength));
    // A write may hide the player's own object, which resets the pose.
    for (std::size_t i = 0; i < m_pose.size(); ++i) m_channels[i].Write(m_pose[i]);
}

void PoseMixer::Lay(const Playback& playback) {
    if (playback.second) {
        // Both clips must start from the same pose beneath, so it is copied before the first clip
        // changes it.
        m_scratch = m_pose;
        Sample(*playback.second, playback.cycles, m_scratch);
    }
    if (playback.clip) Sample(*playback.clip, playback.cycles, m_pose);
    if (playback.second) Mix(m_scratch, playback.secondWeight);
}

void PoseMixer::Sample(const AnimationClip& clip, double cycles, Values& values) const {
    const auto routes = m_routes.find(&clip);
    if (routes == m_routes.end()) return;
    const float progress = clip.Progress(cycles);
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
        const Route& route = routes->second[i];
        // Moves a track's own choice number into the channel's list: with `firstChoice` at 4,
        // choice 2 becomes 6.
        const Vec4 value = clip.tracks[i].Sample(progress) + route.firstChoice;
        const bool adds = clip.additive && clip.tracks[i].choices.empty();
        values[route.channel] = adds ? values[route.channel] + value : value;
    }
}

void PoseMixer::Mix(const Values& other, float weight) {
    for (std::size_t i = 0; i < m_pose.size(); ++i) {
        // Choice numbers have no meaningful middle, so the value already in `m_pose` stays and the
        // change is immediate.
        if (!m_channels[i].CanBlend()) continue;
        const bool turns = m_channels[i].Name().property == Channel::Property::Rotation;
        m_pose[i] = LerpUnclamped(m_pose[i], turns ? NearestTurn(other[i], m_pose[i]) : other[i], weight);
    }
}

}  // namespace engine
