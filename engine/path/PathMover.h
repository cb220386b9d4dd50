#pragma once

#include "engine/assets/EventList.h"
#include "engine/path/WaypointPath.h"

#include <optional>
#include <vector>

namespace engine {

/// Walks its object along a path at an even speed, in game time, and reports every waypoint on the way, however long
/// the frame. A waypoint's handlers run with the object exactly on it, and may call any operation here.
class PathMover : public Component {
public:
    /// What follows the last waypoint. `Loop` jumps back to the start of a path that is not closed; `Random` goes from
    /// every waypoint to any other.
    enum class LoopMode { None, Loop, PingPong, Random };
    /// How the object turns as it goes: not at all, about the vertical axis, or also up and down.
    enum class Facing { Keep, Level, Along };

    /// Read when a walk starts.
    Ref<WaypointPath> path;
    /// Starts walking at its first frame.
    bool moveOnStart = true;
    LoopMode loopMode = LoopMode::None;
    Facing facing = Facing::Level;
    /// Degrees a second; 0 turns at once.
    float turnSpeed = 0;
    /// Entry i is invoked at waypoint i.
    std::vector<EventList> events;

    static void Describe(Fields<PathMover>& fields);

    /// Raised with the waypoint's index, after its entry of `events`.
    Event<int>& WaypointReached() { return m_waypointReached; }

    /// Stops, takes another path and walks it from its start.
    void SetPath(Ref<WaypointPath> newPath);
    /// Puts the object on the current point at once and walks on from there; that waypoint is reported by the next
    /// update. A finished walk starts over.
    void StartMove();
    /// Ends the walk where it is. `Resume` does not bring it back.
    void Stop();
    /// Stops and puts the object on the first waypoint.
    void ResetToStart();
    /// Holds the place until `Resume`.
    void Pause();
    /// Holds the place for that much game time, or until `Resume`.
    void PauseFor(float seconds);
    void Resume();

    /// A walk is under way and not paused.
    bool IsMoving() const { return m_walking && m_pauseLeft <= 0; }
    bool IsPaused() const { return m_walking && m_pauseLeft > 0; }

    /// The waypoint last reached, where `StartMove` begins. Setting it does not disturb a walk under way.
    int CurrentPoint() const { return m_currentPoint; }
    void SetCurrentPoint(int index) { m_currentPoint = index; }

    /// Units a second.
    float Speed() const { return m_speed; }
    void SetSpeed(float speed);
    /// Divides the speed until `RestoreSpeed`, or until another is set.
    void SlowDown(float divider);
    void RestoreSpeed();

private:
    void Start() override;
    void Update() override;

    void Advance(float seconds);
    void Arrive();
    void ChooseNextLeg();
    void HeadFor(int from, int to);
    void PlaceOnWaypoint(int index);
    void Place(float maxTurn);

    Event<int> m_waypointReached;
    Ref<WaypointPath> m_walkedPath;
    Spline m_spline;
    SplineLeg m_leg = SplineLeg::Straight(kZero, kZero);
    float m_distanceOnLeg = 0;
    int m_destination = 0;
    int m_currentPoint = 0;
    int m_step = 1;
    float m_speed = 5;
    std::optional<float> m_speedBeforeSlowDown;
    float m_pauseLeft = 0;
    bool m_walking = false;
    /// Counts starts and stops, by which a walk notices that a handler has replaced it.
    int m_walkSerial = 0;
};

}  // namespace engine
