/*
 * Builds and steers tweens through handles that do not own them. Create puts the shared state into
 * the player's list and returns a weak handle. Calls on the handle go through Live, which yields
 * nothing once the tween has ended or its target is gone. A Sequence is itself a tween, without a
 * begin function, whose duration grows as Insert adds children.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenState.h"

namespace engine {
namespace {

template <class Member, class Setting>
void Set(const std::shared_ptr<TweenState>& state, Member TweenState::*member, Setting setting) {
    if (state) (*state).*member = std::move(setting);
}

}  // namespace

Tween Tween::Create(Ref<Entity> target, float seconds, std::function<Apply()> begin) {
    const auto state = std::make_shared<TweenState>();
    state->target = target.Id();
    // A negative length becomes 0, and such a tween finishes a loop on its first move after the
    // delay.
    state->duration = std::max(0.0f, seconds);
    state->begin = std::move(begin);
    TweenPlayer::Playing().push_back(state);
    return Tween(state);
}

std::shared_ptr<TweenState> Tween::Live() const {
    // An ended tween stays in the player's list until the next sweep, so a successful lock does
    // not prove it active.
    const std::shared_ptr<TweenState> state = m_state.lock();
    return state && state->IsActive() ? state : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
    Set(Live(), &TweenState::ease, ease);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    Set(Live(), &TweenState::delay, std::max(0.0f, seconds));
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    // Below 0 it loops for ever; 0 plays once, just as 1 does.
    Set(Live(), &TweenState::loops, count);
    Set(Live(), &TweenState::loopType, type);
    return *this;
}

Tween Tween::Unscaled(bool unscaled) const {
    Set(Live(), &TweenState::timeBase, unscaled ? TimeBase::Real : TimeBase::Game);
    return *this;
}

Tween Tween::SetTarget(Ref<Entity> target) const {
    Set(Live(), &TweenState::target, target.Id());
    return *this;
}

Tween Tween::OnStart(Action callback) const {
    Set(Live(), &TweenState::onStart, std::move(callback));
    return *this;
}

Tween Tween::OnUpdate(Action callback) const {
    Set(Live(), &TweenState::onUpdate, std::move(callback));
    return *this;
}

Tween Tween::OnComplete(Action callback) const {
    Set(Live(), &TweenState::onComplete, std::move(callback));
    return *this;
}

Tween Tween::OnKill(Action callback) const {
    Set(Live(), &TweenState::onKill, std::move(callback));
    return *this;
}

bool Tween::IsActive() const {
    return Live() != nullptr;
}

bool Tween::IsPlaying() const {
    return IsActive() && !Live()->paused;
}

void Tween::Pause() const {
    Set(Live(), &TweenState::paused, true);
}

void Tween::Play() const {
    Set(Live(), &TweenState::paused, false);
}

void Tween::Kill() const {
    if (const auto state = Live()) state->Kill();
}

void Tween::Complete() const {
    // A delay of 1, a duration of 2 and 3 loops make 7, so MoveTo runs through every loop that is
    // left, callbacks included.
    if (const auto state = Live(); state && !state->IsEndless()) state->MoveTo(state->TotalSeconds());
}

Sequence::Sequence(Ref<Entity> target) : Tween(Create(target, 0, nullptr)) {}

Sequence Sequence::Append(const Tween& tween) const {
    // The old end becomes the new start: appending 2 seconds and then 3 puts them at 0 and 2, and
    // a Join after that starts at 2 as well.
    if (const auto state = Live()) state->lastAppendedAt = state->duration;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    return Insert(IsActive() ? Live()->lastAppendedAt : 0, tween);
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    const auto state = Live();
    const auto child = tween.Live();
    if (state && child) {
        // From now on the player passes over the child and drops it from its list, while the
        // sequence keeps it alive.
        child->nested = true;
        state->children.push_back({atSeconds, child});
        // The child's length is read here once, so its delay and loops must be set before it is
        // handed over.
        state->duration = std::max(state->duration, atSeconds + child->TotalSeconds());
    }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    return Append(Create({}, seconds, nullptr));
}

Sequence Sequence::AppendCallback(Action callback) const {
    return Append(Create({}, 0, nullptr).OnComplete(std::move(callback)));
}

}  // namespace engine
