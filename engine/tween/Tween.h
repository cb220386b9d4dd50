#pragma once

#include "engine/core/Ease.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {

class TweenState;

enum class LoopType { Restart, Yoyo };

/// A handle to a change over time, which plays from the next tween phase on. It goes on while its target is inactive
/// and ends quietly, without callbacks, when the target is destroyed. Calls on an ended or empty handle do nothing.
class Tween {
public:
    static constexpr int kForever = -1;

    /// Given the eased progress, sets whatever is tweened.
    using Apply = std::function<void(float progress)>;

    Tween() = default;

    /// The general form. `begin` runs when the tween starts, after its delay, to read the start values.
    static Tween Create(Ref<Entity> target, float seconds, std::function<Apply()> begin);

    /// `Ease::OutQuad` unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Runs in real time, whatever the time scale.
    Tween Unscaled(bool unscaled = true) const;
    Tween SetTarget(Ref<Entity> target) const;

    Tween OnStart(Action callback) const;
    Tween OnUpdate(Action callback) const;
    /// When it has played to its end.
    Tween OnComplete(Action callback) const;
    /// When it is killed before its end.
    Tween OnKill(Action callback) const;

    /// Neither completed nor killed.
    bool IsActive() const;
    bool IsPlaying() const;
    void Pause() const;
    void Play() const;
    /// Stops where it is.
    void Kill() const;
    /// Jumps to its end, unless it loops for ever.
    void Complete() const;

protected:
    explicit Tween(const std::shared_ptr<TweenState>& state) : m_state(state) {}

    std::shared_ptr<TweenState> Live() const;

private:
    friend class Sequence;

    std::weak_ptr<TweenState> m_state;
};

/// Tweens, pauses and callbacks on one timeline. It takes over the tweens it is given, which must not have begun.
class Sequence : public Tween {
public:
    explicit Sequence(Ref<Entity> target);

    Sequence Append(const Tween& tween) const;
    /// Starts together with the one appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action callback) const;
};

}  // namespace engine
