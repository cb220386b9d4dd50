/*
 * Implements the scalar, vector and rotation helpers without any state of their own; the smoothing
 * functions keep their velocity in the caller's variable. Vectors too short to have a direction
 * become zero in `DirectionOf`, and the functions that build rotations from directions test for
 * that zero and return the identity. The quaternion code converts to radians at its edges, since
 * glm works in them.
 */
#include "engine/core/Math.h"

#include <glm/gtc/noise.hpp>

namespace engine {
namespace {

// Evaluates the exact solution of a critically damped spring instead of adding up small steps, so
// a long frame can't make it unstable. With a fixed target, two steps of 0.01 end where one of
// 0.02 does, apart from rounding. `velocity` carries the motion between calls and must be kept by
// the caller.
template <class T>
T Damp(T current, T target, T& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return current;
    // The floor keeps a zero or negative `smoothTime` from dividing by zero or turning the decay
    // into growth.
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const T offset = current - target;
    const T push = (velocity + offset * omega) * deltaTime;
    velocity = (velocity - push * omega) * decay;
    return target + (offset + push) * decay;
}

template <class Vector>
Vector DirectionOf(Vector v) {
    const float length = glm::length(v);
    return length > kEpsilon ? v / length : Vector(0);
}

// Expects a unit vector. Up is no use for a direction close to vertical, as their cross product
// nears zero, so Z takes its place; its sign makes the result X for both straight up and straight
// down.
Vec3 AnyPerpendicular(Vec3 direction) {
    return Normalized(glm::cross(std::abs(direction.y) < 0.9f ? kUp : kForward * -direction.y, direction));
}

// Takes an `atan2` result, so one added turn is enough: -90 degrees becomes 270. Rounding noise
// such as -0.00005 becomes 0 rather than jumping to almost 360.
float WrapDegrees(float radians) {
    constexpr float kRounding = 1e-4f;
    const float degrees = radians * kRadToDeg;
    return degrees < -kRounding ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float Repeat(float value, float length) {
    // `floor` rather than a remainder makes negative values wrap upwards: -30 with length 360
    // gives 330. The clamp catches rounding that lands just outside the range.
    return length > 0 ? std::clamp(value - std::floor(value / length) * length, 0.0f, length) : 0;
}

float PingPong(float value, float length) {
    // Folds a wave of twice the length: for length 3, a value of 4 gives 3 - |4 - 3| = 2, on the
    // way back down.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the difference wraps to 340, which becomes -20; from 350 to 10 it is 20. Half
    // a turn stays +180.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float PerlinNoise(float x, float y) {
    return 0.5f + 0.5f * glm::perlin(Vec2(x, y));
}

Vec2 Normalized(Vec2 v) {
    return DirectionOf(v);
}

Vec3 Normalized(Vec3 v) {
    return DirectionOf(v);
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    return glm::length(v) > maxLength ? Normalized(v) * maxLength : v;
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    const Vec3 unit = Normalized(normal);
    return v - unit * glm::dot(v, unit);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

float Angle(Vec3 a, Vec3 b) {
    // Needs no unit vectors and stays accurate near 0 and 180, where an arc cosine loses
    // precision. Adding 0 turns a dot product of -0 into +0, so a zero vector gives 0 and not 180.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b) + 0.0f) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = degrees * kDegToRad;
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3& forward = axes[2];
    // The cosine of the pitch and never negative, so pitch stays within 90 degrees of level.
    // `Euler(100, 0, 0)` therefore comes back as 80, 180, 180: other angles, but the same
    // rotation.
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = WrapDegrees(std::atan2(-forward.y, level));
    // Straight up or down, yaw and roll turn about one axis, and yaw takes it all.
    if (level < 1e-4f) return {pitch, WrapDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {pitch, WrapDegrees(std::atan2(forward.x, forward.z)), WrapDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == kZero ? kIdentity : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == kZero) return kIdentity;
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == kZero) x = AnyPerpendicular(z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    if (from == kZero || to == kZero) return kIdentity;
    const float cosine = glm::dot(from, to);
    // For opposite directions the sum below shrinks to nothing and can't be normalized, so half a
    // turn about some perpendicular axis stands in.
    if (cosine < -1 + 1e-6f) return AngleAxis(180, AnyPerpendicular(from));
    // This is the wanted quaternion times twice the cosine of the half angle, which normalizing
    // removes.
    return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation; flipping the sign takes the shorter way
    // round.
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Equal rotations return here, so the division never sees a zero angle. At 90 degrees apart, a
    // step of 30 gives a third of the way.
    return angle <= std::max(maxDegrees, 0.0f) ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // The absolute value picks the shorter turn, so the result runs from 0 to 180.
    return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
