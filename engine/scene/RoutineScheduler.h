#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine {

/// Holds the running routines and resumes them, oldest first, when what they wait for has come.
class RoutineScheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    bool IsRunning(std::uint64_t id) const { return Find(id) != nullptr; }
    void Stop(std::uint64_t id);
    void StopAll(const Component& owner);

    void ResumeAfterUpdate();
    void ResumeAfterPhysicsStep() { ResumeWaitingFor(Wait::Kind::PhysicsStep); }
    void ResumeAtEndOfFrame() { ResumeWaitingFor(Wait::Kind::EndOfFrame); }

    /// Frees the routines that have ended. No routine may be running.
    void Sweep();

private:
    struct Running {
        std::uint64_t id;
        /// Null once the routine has ended.
        Component* owner;
        Routine routine;
        Wait wait;
        double deadline = 0;
        std::int64_t suspendedInFrame = 0;
        std::uint64_t suspendedInPass = 0;
    };

    Running* Find(std::uint64_t id) const;
    template <class IsReady>
    void RunPass(const IsReady& isReady);
    void ResumeWaitingFor(Wait::Kind kind);
    bool IsReadyAfterUpdate(Running& running);
    void Step(Running& running);
    void ResumeWaitersOf(std::uint64_t id);
    void End(Running& running);

    /// In rising order of id.
    std::vector<std::unique_ptr<Running>> m_routines;
    std::uint64_t m_lastId = 0;
    std::uint64_t m_pass = 0;
};

}  // namespace engine
