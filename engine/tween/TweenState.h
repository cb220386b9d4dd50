#pragma once

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace engine {

/// What a `Tween` handle stands for: a timeline that can be moved forward to any time.
class TweenState {
public:
    /// A piece of a sequence.
    struct Child {
        float startsAt;
        std::shared_ptr<TweenState> tween;
    };

    EntityId target;
    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    TimeBase timeBase = TimeBase::Game;
    bool paused = false;
    /// A sequence moves this one, not the frame.
    bool nested = false;
    std::function<Tween::Apply()> begin;
    Action onStart, onUpdate, onComplete, onKill;

    std::vector<Child> children;
    float lastAppendedAt = 0;

    bool IsActive() const { return !m_ended && !EntityTable::IsOrphaned(target); }
    bool IsEndless() const { return loops < 0; }
    /// With the delay and all loops; an endless one counts one loop.
    float TotalSeconds() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }

    void Advance(float seconds) { MoveTo(m_time + seconds); }
    void MoveTo(double time);
    void Kill();

private:
    void FinishLoop();
    void Show(double timeInLoop);
    void Rewind();
    void Notify(std::string_view what, const Action& callback) const;

    Tween::Apply m_apply;
    double m_time = 0;
    int m_loopsDone = 0;
    bool m_started = false;
    bool m_ended = false;
};

/// Every tween that the frame moves, oldest first.
class TweenPlayer {
public:
    TweenPlayer();

    static std::vector<std::shared_ptr<TweenState>>& Playing() { return PerRun<TweenPlayer>::Get().m_tweens; }

private:
    void Advance();

    std::vector<std::shared_ptr<TweenState>> m_tweens;
};

}  // namespace engine
