#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace engine {

/// How a rotation tween reads its angles.
enum class RotateMode {
    Shortest,   ///< an orientation, reached the short way round
    Beyond360,  ///< angles to count to, whole turns included
    Add,        ///< a turn about the object's own axes, on top of where it starts
};

/// The everyday tweens, and control of all that have one target.
class Tweens {
public:
    /// Hands `set` each value between `from` and `to`: numbers, vectors or colours.
    template <class T, class Set>
    static Tween Between(Ref<Entity> target, T from, T to, float seconds, Set set) {
        return To(
            target, [from] { return from; }, std::move(set), to, seconds);
    }

    /// The same from whatever `get` returns when the tween starts.
    template <class T, class Get, class Set>
    static Tween To(Ref<Entity> target, Get get, Set set, T to, float seconds) {
        return Tween::Create(target, seconds, [get, set, to]() -> Tween::Apply {
            return [set, to, from = static_cast<T>(get())](float t) { set(t == 1 ? to : Mix(from, to, t)); };
        });
    }

    static Tween Move(SceneObject& object, Vec3 to, float seconds);
    static Tween LocalMove(SceneObject& object, Vec3 to, float seconds);
    static Tween Scale(SceneObject& object, Vec3 to, float seconds);
    static Tween Rotate(SceneObject& object, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);
    static Tween LocalRotate(SceneObject& object, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);
    /// Springs the scale out by `punch` and lets it swing back to where it was.
    static Tween PunchScale(SceneObject& object, Vec3 punch, float seconds, int swings = 3);
    /// The same for the local position: a shake along `punch` that dies away where it began.
    static Tween PunchPosition(SceneObject& object, Vec3 punch, float seconds, int swings = 3);
    static Tween PunchRotation(SceneObject& object, Vec3 degrees, float seconds, int swings = 3);
    /// Jolts the scale `vibrato` times by `strength`, each jolt in a direction on all axes at most `randomness` degrees
    /// off the reverse of the one before, and lets it settle where it was; with `fadeOut` the jolts die away. The
    /// directions come from a stream of their own, so that a shake changes no other draw.
    static Tween ShakeScale(SceneObject& object, float strength, float seconds, int vibrato = 10, float randomness = 90,
                            bool fadeOut = true);

    /// Calls back after a delay in real time. `target` may be empty.
    static Tween DelayedCall(Ref<Entity> target, float seconds, Action callback);

    static bool IsTweening(const Entity& target);
    static void Pause(const Entity& target);
    static void Play(const Entity& target);
    static void Kill(const Entity& target);
    static void Complete(const Entity& target);
    static int ActiveCount();

private:
    template <class T>
    static T Mix(const T& from, const T& to, float t) {
        if constexpr (std::is_integral_v<T>) {
            return static_cast<T>(std::llround(LerpUnclamped<double>(from, to, t)));
        } else {
            return LerpUnclamped(from, to, t);
        }
    }
};

}  // namespace engine
