/*
 * Moves tweens along their timelines. In each tween phase TweenPlayer advances those that are
 * neither paused nor nested. MoveTo turns the time into finished loops and a place within the
 * current one, and Show passes that place to the children first and then to the tween's own apply
 * function.
 */
#include "engine/tween/TweenState.h"

#include "engine/scene/FrameLoop.h"

namespace engine {
namespace {

constexpr double kRounding = 1e-5;

}  // namespace

// Any callback may kill this tween or destroy its target, hence the repeated questions.
void TweenState::MoveTo(double time) {
    m_time = time;
    const double played = time - delay;
    if (!IsActive() || played < -kRounding) return;
    if (!std::exchange(m_started, true)) {
        Notify("a tween's start", onStart);
        // Rewind keeps m_apply, so a replay within a looping sequence starts from the values read
        // the first time.
        if (begin && !m_apply) Notify("a tween", [this] { m_apply = begin(); });
    }

    const auto loopStart = [this] { return static_cast<double>(duration) * m_loopsDone; };
    // One step may finish several loops: with a duration of 1 and 3 loops, moving to 2.5 ends two
    // and then shows 0.5 of the third.
    while (IsActive() && played + kRounding >= loopStart() + duration) {
        FinishLoop();
        // Without a length the loop would never catch up with the time, so one round a step has to
        // do.
        if (duration <= 0 && IsEndless()) return;
    }
    if (IsActive()) Show(played - loopStart());
}

void TweenState::FinishLoop() {
    Show(duration);
    ++m_loopsDone;
    if (IsEndless() || m_loopsDone < loops) {
        for (const Child& child : children) child.tween->Rewind();
    } else if (IsActive()) {
        // Set before the callback, so that a Kill from inside it does nothing.
        m_ended = true;
        if (onComplete) ErrorBoundary::Run("a tween's completion", EntityTable::Find(target), onComplete);
    }
}

void TweenState::Show(double timeInLoop) {
    for (std::size_t i = 0; i < children.size() && IsActive(); ++i) {
        // A copy, since a callback may add children and so move the vector's storage.
        const Child child = children[i];
        child.tween->MoveTo(timeInLoop - child.startsAt);
    }
    if (m_apply) {
        const float progress = duration > 0 ? static_cast<float>(timeInLoop / duration) : 1;
        // Odd loops run back: a progress of 0.25 is then eased as 0.75.
        const bool backwards = loopType == LoopType::Yoyo && m_loopsDone % 2 == 1;
        const auto apply = [&] { m_apply(Eased(ease, backwards ? 1 - progress : progress)); };
        if (IsActive() && !ErrorBoundary::Run("a tween", EntityTable::Find(target), apply)) m_ended = true;
    }
    Notify("a tween's update", onUpdate);
}

void TweenState::Rewind() {
    m_loopsDone = 0;
    m_started = m_ended = false;
    for (const Child& child : children) child.tween->Rewind();
}

void TweenState::Kill() {
    if (!IsActive()) return;
    m_ended = true;
    if (onKill) ErrorBoundary::Run("a tween's kill", EntityTable::Find(target), onKill);
}

void TweenState::Notify(std::string_view what, const Action& callback) const {
    if (callback && IsActive()) ErrorBoundary::Run(what, EntityTable::Find(target), callback);
}

TweenPlayer::TweenPlayer() {
    FrameLoop::At(Phase::Tweens).Add(this, &TweenPlayer::Advance);
}

void TweenPlayer::Advance() {
    // The count is taken beforehand, so tweens added during the pass wait for the next one.
    for (std::size_t i = 0, count = m_tweens.size(); i < count; ++i) {  // by index, as a callback may add tweens
        TweenState& tween = *m_tweens[i];
        if (!tween.paused && !tween.nested) tween.Advance(Time::Delta(tween.timeBase));
    }
    std::erase_if(m_tweens, [](const auto& tween) { return tween->nested || !tween->IsActive(); });
}

}  // namespace engine
