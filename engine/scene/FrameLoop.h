#pragma once

#include "engine/core/Event.h"

#include <array>

namespace engine {

/// The places in a frame where the engine's systems do their work, in the order they come.
enum class Phase {
    Input,          ///< after the dispatcher
    Pointer,        ///< the UI routes the pointer; pending starts follow
    PhysicsStep,    ///< in every step, after `FixedUpdate`: integration, then contacts
    Tweens,         ///< after `Update`, delayed calls and routines
    Interpolation,  ///< dynamic bodies are placed between their last two steps
    Animation,
    Constraints,  ///< what bends the animated pose; `LateUpdate` follows
    Cameras,
    Effects,  ///< particles, trails, audio, UI layout
    Drawing,  ///< end-of-frame routines and destruction follow
};

/// Runs one frame of everything, in a fixed order.
class FrameLoop {
public:
    /// A system is a `PerRun` object that adds itself to its phase when it is created.
    static Event<>& At(Phase phase);

    static void RunFrame();

private:
    static void RunPhysicsSteps();
};

}  // namespace engine
