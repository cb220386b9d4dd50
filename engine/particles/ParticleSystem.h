#pragma once

#include "engine/assets/Assets.h"
#include "engine/render/drawables/Drawable.h"

#include <optional>
#include <vector>

namespace engine {

class Swarm;
struct EffectPose;
struct Emitter;

/// An effect made of particles; docs/particles.md describes how one is authored. Playing, stopping and clearing reach
/// the systems below its object too. Disabling it or deactivating its object clears it, so a pooled effect starts anew.
class ParticleSystem : public Drawable {
public:
    ParticleSystem();
    ~ParticleSystem() override;
    static void Describe(Fields<ParticleSystem>& fields);

    /// Starts emitting from the beginning, unless it is emitting already. Does nothing while inactive. The first
    /// particles appear late in the frame, so the object may still be moved into place.
    void Play();
    /// Stops emitting; the particles live on.
    void Stop();
    /// Removes the particles.
    void Clear();

    bool IsEmitting() const { return m_emitting; }
    /// True while it emits or any of its particles lives.
    bool IsPlaying() const { return m_emitting || ParticleCount() > 0; }
    int ParticleCount() const;

    /// How long the particles born from now on live, in place of what was authored.
    void SetStartLifetime(float seconds) { m_startLifetime = seconds; }

    void Draw(DrawList& list) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiParticles;

    void Begin();
    void Step();
    void Emit(float seconds);
    void ClearOwn();
    double EmissionLength() const;
    EffectPose Pose() const;

    std::vector<Asset<Emitter>> m_emitters;
    bool m_loop = false;
    bool m_playOnAwake = true;
    bool m_unscaled = false;

    std::vector<Swarm> m_swarms;
    Subscriptions m_stepping;
    std::optional<float> m_startLifetime;
    /// None until the first step of a play.
    std::optional<Vec3> m_lastPosition;
    double m_playedSeconds = 0;
    bool m_emitting = false;
    /// Set when a canvas shows it, in place of the cameras.
    bool m_isOnCanvas = false;
};

}  // namespace engine
