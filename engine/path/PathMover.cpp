/*
 * Moves an object along a spline leg by leg, spending each frame's time on as many legs as it
 * covers. StartMove takes a snapshot of the path's spline and sets up a leg of no length on the
 * current waypoint; Update then feeds Advance, which places the object, and Arrive picks the next
 * leg and tells the handlers. Every start and stop raises the walk serial, which is how Advance
 * learns that its walk is over.
 */
#include "engine/path/PathMover.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <limits>

namespace engine {

namespace {
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
}

void PathMover::Describe(Fields<PathMover>& fields) {
    fields.Add("path", &PathMover::path);
    fields.Add("moveOnStart", &PathMover::moveOnStart);
    fields.Add("speed", &PathMover::m_speed);
    fields.Add("loopMode", &PathMover::loopMode);
    fields.Add("facing", &PathMover::facing);
    fields.Add("turnSpeed", &PathMover::turnSpeed);
    fields.Add("events", &PathMover::events);
    fields.Operation("StartMove", &PathMover::StartMove);
    fields.Operation("Stop", &PathMover::Stop);
    fields.Operation("Pause", &PathMover::Pause);
    fields.Operation("PauseFor", &PathMover::PauseFor);
    fields.Operation("Resume", &PathMover::Resume);
    fields.Operation("SetSpeed", &PathMover::SetSpeed);
}

void PathMover::SetPath(Ref<WaypointPath> newPath) {
    path = newPath;
    m_currentPoint = 0;
    StartMove();
}

void PathMover::StartMove() {
    Stop();
    if (!path) return;
    m_walkedPath = path;
    m_spline = path->BuildSpline();
    if (m_spline.PointCount() == 0) return;

    // The last waypoint also wraps to 0, which is how a finished walk starts over.
    if (m_currentPoint < 0 || m_currentPoint >= m_spline.PointCount() - 1) m_currentPoint = 0;
    m_step = 1;
    m_walking = true;
    PlaceOnWaypoint(m_currentPoint);
}

void PathMover::Stop() {
    m_walking = false;
    m_pauseLeft = 0;
    ++m_walkSerial;
}

void PathMover::ResetToStart() {
    m_currentPoint = 0;
    // StartMove puts the object in place, and Stop ends the walk before an update can report the
    // waypoint.
    StartMove();
    Stop();
}

void PathMover::Pause() {
    PauseFor(kUnlimited);
}

void PathMover::PauseFor(float seconds) {
    // Replaces what is left of an earlier pause. An infinite pause stays infinite however much
    // time is subtracted.
    m_pauseLeft = seconds;
}

void PathMover::Resume() {
    m_pauseLeft = 0;
}

void PathMover::SetSpeed(float speed) {
    m_speed = std::max(speed, 0.0f);
    m_speedBeforeSlowDown.reset();
}

void PathMover::SlowDown(float divider) {
    if (divider <= 0) return;
    // Only the first slowdown saves the speed: 5 halved twice is 1.25, and RestoreSpeed still
    // returns to 5.
    if (!m_speedBeforeSlowDown) m_speedBeforeSlowDown = m_speed;
    m_speed /= divider;
}

void PathMover::RestoreSpeed() {
    SetSpeed(m_speedBeforeSlowDown.value_or(m_speed));
}

void PathMover::Start() {
    // Any StartMove or Stop before the first frame raises the serial, so it takes precedence over
    // `moveOnStart`.
    const bool untouched = m_walkSerial == 0;
    if (moveOnStart && untouched) StartMove();
}

void PathMover::Update() {
    if (!m_walking) return;
    if (!m_walkedPath) {
        Stop();
    } else if (m_pauseLeft > 0) {
        m_pauseLeft -= Time::Delta();
    } else {
        Advance(Time::Delta());
    }
}

void PathMover::Advance(float seconds) {
    const int serial = m_walkSerial;
    const float maxTurn = turnSpeed > 0 ? turnSpeed * seconds : kUnlimited;
    // A looping path without length would otherwise be lapped for ever.
    int arrivalsOnTheSpot = 0;
    while (arrivalsOnTheSpot <= m_spline.PointCount()) {
        const float remaining = m_leg.Length() - m_distanceOnLeg;
        if (m_speed * seconds < remaining) {
            m_distanceOnLeg += m_speed * seconds;
            Place(maxTurn);
            return;
        }
        // Keeps the unused time for the next leg: at speed 5 with 0.5 s and 1 unit left, 0.3 s
        // carry over. The test avoids dividing by a zero speed on a leg of no length.
        if (remaining > 0) seconds = std::max(seconds - remaining / m_speed, 0.0f);
        arrivalsOnTheSpot = remaining > kEpsilon ? 0 : arrivalsOnTheSpot + 1;
        m_distanceOnLeg = m_leg.Length();
        // With a turn speed, the frame's turn is saved for the final placement, or passing several
        // waypoints would spend it more than once.
        Place(turnSpeed > 0 ? 0 : kUnlimited);
        Arrive();
        if (serial != m_walkSerial || !IsMoving() || !m_walkedPath) return;
    }
}

void PathMover::Arrive() {
    const int reached = m_destination;
    m_currentPoint = reached;
    // The next leg is set before the handlers run, so that a handler's own StartMove or Stop is
    // not overwritten.
    ChooseNextLeg();
    if (reached < std::ssize(events)) events[reached].Invoke();
    m_waypointReached.RaiseGuarded(reached);
}

void PathMover::ChooseNextLeg() {
    const int count = m_spline.PointCount();
    const int here = m_destination;
    const int next = here + m_step;
    if (count == 1) {
        Stop();
        return;
    }
    if (loopMode == LoopMode::Random) {
        // With 4 waypoints, a draw of 3 at waypoint 2 gives 5 % 4 = 1; no draw from 1 to 3 leads
        // back to 2.
        HeadFor(here, (here + Random::Range(1, count)) % count);
    } else if (next >= 0 && next < count) {
        HeadFor(here, next);
    } else if (loopMode == LoopMode::PingPong) {
        m_step = -m_step;
        HeadFor(here, here + m_step);
    } else if (loopMode == LoopMode::Loop) {
        m_step = 1;
        // An open path gets a leg of no length at waypoint 0, so the object jumps there and the
        // arrival is reported.
        HeadFor(m_spline.IsClosed() ? here : 0, 0);
    } else {
        Stop();
    }
}

void PathMover::HeadFor(int from, int to) {
    m_leg = m_spline.Leg(from, to);
    m_distanceOnLeg = 0;
    m_destination = to;
}

void PathMover::PlaceOnWaypoint(int index) {
    // Borrows the leg to the next waypoint only to face along it, then swaps in one that ends
    // where it begins.
    HeadFor(index, (index + 1) % m_spline.PointCount());
    Place(kUnlimited);
    HeadFor(index, index);
}

void PathMover::Place(float maxTurn) {
    auto [position, direction] = m_walkedPath->ToWorld(m_leg.At(m_distanceOnLeg));
    Object().SetPosition(position);

    if (facing == Facing::Level) direction.y = 0;
    // On a vertical stretch, levelling leaves no direction, and the object keeps its rotation.
    if (facing == Facing::Keep || Normalized(direction) == kZero) return;
    Object().SetRotation(RotateTowards(Object().Rotation(), LookRotation(direction), maxTurn));
}

}  // namespace engine
