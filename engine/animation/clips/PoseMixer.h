#pragma once

#include "engine/animation/clips/BoundChannel.h"
#include "engine/animation/clips/Playback.h"

#include <span>
#include <unordered_map>

namespace engine {

/// Poses a tree of objects from a set of clips. A channel that the playing clips leave alone goes back to rest.
class PoseMixer {
public:
    PoseMixer() = default;
    /// The clips must outlive the mixer.
    PoseMixer(SceneObject& root, std::span<const AnimationClip* const> clips);

    /// Eases from the pose last written into those that follow. With none written yet it is a cut.
    void BeginFade(float seconds);
    /// Forgets the pose last written.
    void Reset();
    /// Writes `base`, with `overlay` laid over it if there is one. `seconds` moves the fade on.
    void Pose(const Playback& base, const Playback* overlay, float seconds);

private:
    struct Route {
        std::size_t channel = 0;
        float firstChoice = 0;
    };

    using Values = std::vector<Vec4>;

    Route RouteOf(const Track& track, SceneObject& root);
    void Lay(const Playback& playback);
    void Sample(const AnimationClip& clip, double cycles, Values& values) const;
    void Mix(const Values& other, float weight);

    std::vector<BoundChannel> m_channels;
    /// For each clip, one route for each of its tracks.
    std::unordered_map<const AnimationClip*, std::vector<Route>> m_routes;
    Values m_rest;
    Values m_pose;
    Values m_scratch;
    Values m_fadeFrom;
    float m_fadeLength = 0;
    float m_fadeLeft = 0;
};

}  // namespace engine
