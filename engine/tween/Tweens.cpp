/*
 * Makes the ready-made tweens for position, rotation and scale, and controls all tweens of one
 * target. The makers, apart from DelayedCall, hand over a begin function that reads the start
 * value when the tween starts and returns the function that sets the value for a given progress.
 * Each value is worked out from that saved start and not from the last frame, so rounding errors
 * do not add up. Objects are captured as a Ref, since a plain reference could outlive its object.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Random.h"
#include "engine/tween/TweenState.h"

namespace engine {
namespace {

template <class T>
Tween TweenProperty(Ref<SceneObject> object, T (Transform::*get)() const, void (Transform::*set)(T), T to,
                    float seconds) {
    return Tweens::To(
        object, [object, get] { return (*object.*get)(); }, [object, set](T value) { (*object.*set)(value); }, to,
        seconds);
}

Quat Turned(Quat from, Vec3 degrees, RotateMode mode, float t) {
    // The angles are scaled before they become a rotation, so 720 degrees really turns twice.
    if (mode == RotateMode::Add) return from * Euler(degrees * t);
    const Vec3 start = EulerAngles(from);
    Vec3 change = degrees - start;
    // From 350 to 10 degrees the plain change is -340; DeltaAngle makes it 20, and the turn ends
    // at 370, which is the same as 10. Beyond360 skips this and would turn back the long way.
    for (int axis = 0; axis < 3 && mode == RotateMode::Shortest; ++axis) change[axis] = DeltaAngle(0, change[axis]);
    return Euler(start + change * t);
}

Tween TweenRotation(Ref<SceneObject> object, Quat (Transform::*get)() const, void (Transform::*set)(Quat), Vec3 degrees,
                    float seconds, RotateMode mode) {
    return Tween::Create(object, seconds, [=]() -> Tween::Apply {
        return [=, from = (*object.*get)()](float t) { (*object.*set)(Turned(from, degrees, mode, t)); };
    });
}

// Returns shared owners in a list of its own, so that callbacks run by the callers may add or end
// tweens without upsetting their loops.
std::vector<std::shared_ptr<TweenState>> TweensOf(const Entity& target) {
    std::vector<std::shared_ptr<TweenState>> found;
    for (const auto& tween : TweenPlayer::Playing()) {
        // A nested tween is moved by its sequence, so it can be controlled only through that,
        // under the sequence's own target.
        if (tween->target == target.Id() && tween->IsActive() && !tween->nested) found.push_back(tween);
    }
    return found;
}

/// Swings to either side of 0, less and less.
float Swing(float t, int swings) {
    // With 3 swings it reaches about 0.83 at t = 1/6, -0.5 at 1/2 and 0.17 at 5/6. The last factor
    // brings it to 0 at t = 1.
    return std::sin(t * kPi * static_cast<float>(swings)) * (1 - t);
}

/// The offsets that a shake passes through, one a jolt, the last at rest.
std::vector<Vec3> Jolts(float strength, int vibrato, float randomness, bool fadeOut) {
    // The seed is drawn from a temporary made from the shared stream, not from the shared stream
    // itself.
    RandomStream random(RandomStream(Random::Stream()).Bits());
    std::vector<Vec3> jolts;
    Vec3 direction = random.OnUnitSphere();
    for (int jolt = 0; jolt < vibrato; ++jolt) {
        if (jolt > 0) {
            const float turn = glm::radians(random.Range(-randomness, randomness));
            // With a randomness of 0 the jolts go straight back and forth. Normalizing keeps
            // rounding from changing their length over many jolts.
            direction = glm::normalize(glm::angleAxis(turn, random.OnUnitSphere()) * -direction);
        }
        // With a vibrato of 10 the first jolt has full strength, the sixth half and the tenth a
        // tenth.
        const float fade = fadeOut ? 1 - static_cast<float>(jolt) / static_cast<float>(vibrato) : 1;
        jolts.push_back(direction * strength * fade);
    }
    // This makes one entry more than there are jolts, and ShakeAt relies on the list never being
    // empty.
    jolts.emplace_back(0);
    return jolts;
}

/// Where a shake stands at progress `t`, from rest through each jolt in turn and back to rest.
Vec3 ShakeAt(const std::vector<Vec3>& jolts, float t) {
    // Ten jolts make 11 entries, so t = 0.5 gives 5.5, halfway from entry 4 to entry 5. The clamp
    // is for eases that overshoot, which would otherwise give a negative index.
    const float along = glm::clamp(t, 0.0f, 1.0f) * static_cast<float>(jolts.size());
    // At t = 1 the product equals the size, one past the end; the last entry is then reached in
    // full.
    const auto jolt = std::min(static_cast<std::size_t>(along), jolts.size() - 1);
    const Vec3 from = jolt == 0 ? Vec3(0) : jolts[jolt - 1];
    return glm::mix(from, jolts[jolt], along - static_cast<float>(jolt));
}

}  // namespace

Tween Tweens::Move(SceneObject& object, Vec3 to, float seconds) {
    return TweenProperty(object, &Transform::Position, &Transform::SetPosition, to, seconds);
}

Tween Tweens::LocalMove(SceneObject& object, Vec3 to, float seconds) {
    return TweenProperty(object, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds);
}

Tween Tweens::Scale(SceneObject& object, Vec3 to, float seconds) {
    return TweenProperty(object, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

Tween Tweens::Rotate(SceneObject& object, Vec3 degrees, float seconds, RotateMode mode) {
    return TweenRotation(object, &Transform::Rotation, &Transform::SetRotation, degrees, seconds, mode);
}

Tween Tweens::LocalRotate(SceneObject& object, Vec3 degrees, float seconds, RotateMode mode) {
    return TweenRotation(object, &Transform::LocalRotation, &Transform::SetLocalRotation, degrees, seconds, mode);
}

Tween Tweens::PunchScale(SceneObject& object, Vec3 punch, float seconds, int swings) {
    const auto begin = [=, target = Ref(object)]() -> Tween::Apply {
        return [=, rest = target->LocalScale()](float t) { target->SetLocalScale(rest + punch * Swing(t, swings)); };
    };
    // Swing shapes the motion by itself; the default OutQuad would crowd the swings into the
    // beginning.
    return Tween::Create(object, seconds, begin).SetEase(Ease::Linear);
}

Tween Tweens::PunchPosition(SceneObject& object, Vec3 punch, float seconds, int swings) {
    const auto begin = [=, target = Ref(object)]() -> Tween::Apply {
        return
            [=, rest = target->LocalPosition()](float t) { target->SetLocalPosition(rest + punch * Swing(t, swings)); };
    };
    return Tween::Create(object, seconds, begin).SetEase(Ease::Linear);
}

Tween Tweens::PunchRotation(SceneObject& object, Vec3 degrees, float seconds, int swings) {
    const auto begin = [=, target = Ref(object)]() -> Tween::Apply {
        return [=, rest = target->LocalRotation()](float t) {
            // The angles are swung, not the finished rotation, and applied on top of the rest pose
            // about the object's own axes.
            target->SetLocalRotation(rest * Euler(degrees * Swing(t, swings)));
        };
    };
    return Tween::Create(object, seconds, begin).SetEase(Ease::Linear);
}

Tween Tweens::ShakeScale(SceneObject& object, float strength, float seconds, int vibrato, float randomness,
                         bool fadeOut) {
    const auto begin = [=, target = Ref(object)]() -> Tween::Apply {
        // The jolts are drawn once, when the tween starts, and kept for its whole run. A vibrato
        // below 1 counts as 1, so there is always a jolt to show.
        return [=, rest = target->LocalScale(), jolts = Jolts(strength, std::max(vibrato, 1), randomness, fadeOut)](
                   float t) { target->SetLocalScale(rest + ShakeAt(jolts, t)); };
    };
    return Tween::Create(object, seconds, begin).SetEase(Ease::Linear);
}

Tween Tweens::DelayedCall(Ref<Entity> target, float seconds, Action callback) {
    // The wait is the tween's duration, with nothing to apply. If the target is destroyed first,
    // the callback never runs.
    return Tween::Create(target, seconds, nullptr).Unscaled().OnComplete(std::move(callback));
}

bool Tweens::IsTweening(const Entity& target) {
    return !TweensOf(target).empty();
}

void Tweens::Pause(const Entity& target) {
    for (const auto& tween : TweensOf(target)) tween->paused = true;
}

void Tweens::Play(const Entity& target) {
    for (const auto& tween : TweensOf(target)) tween->paused = false;
}

void Tweens::Kill(const Entity& target) {
    for (const auto& tween : TweensOf(target)) tween->Kill();
}

void Tweens::Complete(const Entity& target) {
    for (const auto& tween : TweensOf(target)) {
        // An endless tween has no end to jump to, as TotalSeconds counts just one of its loops.
        if (!tween->IsEndless()) tween->MoveTo(tween->TotalSeconds());
    }
}

int Tweens::ActiveCount() {
    // A sequence counts as one, whatever it holds.
    const auto isPlayed = [](const auto& tween) { return tween->IsActive() && !tween->nested; };
    return static_cast<int>(std::ranges::count_if(TweenPlayer::Playing(), isPlayed));
}

}  // namespace engine
