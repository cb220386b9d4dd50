#pragma once

#include "engine/animation/clips/AnimationClip.h"

namespace engine {

/// A clip, or two that are blended in step, and how far it has played.
struct Playback {
    const AnimationClip* clip = nullptr;
    const AnimationClip* second = nullptr;
    float secondWeight = 0;
    /// The time played, in lengths; it goes on rising past 1.
    double cycles = 0;
    /// False until the first advance, which still owes the events at the very start.
    bool hasBegun = false;

    float Length() const { return Blended(&AnimationClip::length, 1); }
    float Stride() const { return Blended(&AnimationClip::stride, 0); }

private:
    float Blended(float AnimationClip::*member, float withoutClip) const {
        if (!clip) return withoutClip;
        return second ? Lerp(clip->*member, second->*member, secondWeight) : clip->*member;
    }
};

}  // namespace engine
