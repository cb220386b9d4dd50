#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

namespace engine {

/// An effect made of particles; docs/particles.md describes how one is authored. Playing, stopping and clearing reach
/// the systems below its object too. Disabling it or deactivating its object clears it, so a pooled effect starts anew.
class ParticleSystem : public Component {
public:
    static void Describe(Fields<ParticleSystem>& fields);

    /// Starts emitting from the beginning, unless it is emitting already. Does nothing while inactive.
    void Play();
    /// Stops emitting; the particles live on.
    void Stop();
    /// Removes the particles.
    void Clear();

    bool IsEmitting() const;
    /// True while it emits or any of its particles lives.
    bool IsPlaying() const;
    int ParticleCount() const;

    /// How long the particles born from now on live, in place of what was authored.
    void SetStartLifetime(float seconds);
};

}  // namespace engine
