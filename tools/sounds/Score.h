#pragma once

#include "engine/assets/Codec.h"

#include <vector>

namespace sounds {

/// The pitch of A4, which a tone has unless it says otherwise.
inline constexpr float kConcertPitch = 440;

struct Note {
    int firstStep = 0;
    int steps = 1;
    /// Above A4.
    int semitones = 0;
    float loudness = 1;
};

/// Notes on a grid of steps, authored as lines of words: "C4 - . C4+Eb4+G4 x o".
struct Score {
    std::vector<Note> notes{{}};
    /// 0 for a layer without a score, whose one note does not repeat in a loop.
    int steps = 0;
};

}  // namespace sounds

template <>
struct engine::Codec<sounds::Score> {
    static void Load(sounds::Score& target, const Value& value, const LoadContext& context);
};
