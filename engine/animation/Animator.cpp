/*
 * Drives an object's pose from a controller's state machine. Setters and state changes reach the
 * machine through Machine(), which builds it on first use and again whenever the controller field
 * changes. Each frame Animate measures the walking speed, updates the machine, moves the playbacks
 * on and gives them to the mixer. The measured speed serves both as a parameter of the machine and
 * as the pace of clips with a stride.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/StateMachine.h"
#include "engine/animation/clips/PoseMixer.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr float kGroundSpeedDampTime = 0.06f;
/// An object that moves faster than this was put somewhere else; it did not walk there.
constexpr float kTeleportSpeed = 25;
/// Slower than this, a figure stands.
constexpr float kStandingSpeed = 1e-3f;

// Closes the gap exponentially, so the result hardly depends on frame rate. From 0 towards 10,
// with both times 0.06, about 37% of the gap remains and the value becomes about 6.3.
float Damped(float current, float target, float dampTime, float deltaTime) {
    return dampTime > 0 ? Lerp(target, current, std::exp(-deltaTime / dampTime)) : target;
}

}  // namespace

Animator::Animator() = default;

Animator::~Animator() = default;

void Animator::Describe(Fields<Animator>& fields) {
    fields.Extends<AnimationPlayer>();
    fields.Add("controller", &Animator::controller);
    fields.Add("keepStateWhenHidden", &Animator::keepStateWhenHidden);
    fields.Add("walksOnParent", &Animator::walksOnParent);
    fields.Operation("SetTrigger", &Animator::SetTrigger);
    fields.Operation("ResetTrigger", &Animator::ResetTrigger);
    fields.Operation("SetBool", &Animator::SetBool);
    fields.Operation("SetFloat", static_cast<void (Animator::*)(const std::string&, float)>(&Animator::SetFloat));
    fields.Operation("Play", &Animator::Play);
}

void Animator::SetTrigger(const std::string& name) {
    if (!Machine() || !controller->HasTrigger(name)) return Warn("trigger", name);
    m_machine->SetTrigger(name);
}

void Animator::ResetTrigger(const std::string& name) {
    if (Machine()) m_machine->ResetTrigger(name);
}

void Animator::SetBool(const std::string& name, bool value) {
    // Booleans share the float parameters, as 1 and 0; GetBool takes anything but 0 as true.
    SetFloat(name, value ? 1 : 0);
}

bool Animator::GetBool(const std::string& name) {
    return GetFloat(name) != 0;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (float* parameter = FindParameter(name)) *parameter = value;
}

void Animator::SetFloat(const std::string& name, float value, float dampTime, float deltaTime) {
    if (float* parameter = FindParameter(name)) *parameter = Damped(*parameter, value, dampTime, deltaTime);
}

float Animator::GetFloat(const std::string& name) {
    const float* parameter = FindParameter(name);
    return parameter ? *parameter : 0;
}

void Animator::Play(const std::string& state) {
    Enter(state, std::nullopt);
}

void Animator::CrossFade(const std::string& state, float seconds) {
    Enter(state, seconds);
}

bool Animator::HasState(const std::string& state) const {
    return controller && controller->FindState(state);
}

AnimatorStateInfo Animator::CurrentState() {
    return Machine() ? m_machine->Current().Info() : AnimatorStateInfo{};
}

void Animator::Awake() {
    // Binding takes the present values as the rest pose, so it is done early, before other things
    // move the objects.
    Machine();
}

void Animator::OnDisable() {
    AnimationPlayer::OnDisable();
    // Without this, the first frame after enabling would count all movement made meanwhile as
    // walking.
    m_lastPosition.reset();
    m_groundSpeed = 0;
    // If the object is still active, only this component was switched off, and pose and state
    // stay. A hidden object loses its pose, and its state too unless keepStateWhenHidden is set.
    if (Object().IsActive() || !m_machine) return;
    Mixer().Reset();
    if (!keepStateWhenHidden) m_machine->Reset();
}

void Animator::Rewind() {
    m_lastPosition.reset();
    if (!m_machine) return;
    Mixer().Reset();
    m_machine->Reset();
}

void Animator::Animate(float seconds) {
    if (!Machine()) return;
    // Comes first so that the machine's update sees this frame's speed.
    MeasureGroundSpeed();
    m_machine->Update();
    m_machine->RunBehaviours(*this);
    // A behaviour is handed this animator and may change its controller. Asking again binds the
    // new one or stops when there is none, and the layers below are fetched only after that.
    if (!Machine()) return;
    if (const std::optional<float> fade = m_machine->TakeFade()) Mixer().BeginFade(*fade);
    StateMachine::Layer& base = m_machine->Base();
    StateMachine::Layer* overlay = m_machine->Overlay();
    AdvanceState(*base.state, base.playback, seconds);
    if (overlay) AdvanceState(*overlay->state, overlay->playback, seconds);
    Mixer().Pose(base.playback, overlay ? &overlay->playback : nullptr, seconds);
}

StateMachine* Animator::Machine() {
    // The field can be assigned at any time, so the change is noticed here. A new controller
    // starts with a fresh machine: parameters and current state of the old one are gone.
    if (controller != m_boundController) {
        m_boundController = controller;
        m_machine = controller ? std::make_unique<StateMachine>(controller) : nullptr;
        Bind(controller ? controller->Clips() : std::vector<const AnimationClip*>());
    }
    return m_machine.get();
}

float* Animator::FindParameter(const std::string& name) {
    float* parameter = Machine() ? m_machine->FindParameter(name) : nullptr;
    if (!parameter) Warn("parameter", name);
    return parameter;
}

void Animator::Enter(const std::string& state, std::optional<float> fade) {
    if (!HasState(state)) return Warn("state", state);
    // HasState has made sure that there is a controller with this state, so neither pointer is
    // null.
    Machine()->Enter(*controller->FindState(state), fade);
}

// Speed is measured in the figure's own size: 0.1 units in 0.02 seconds at scale 2 gives 2.5. With
// walksOnParent the local position is used, so a moving parent does not count as walking. The
// parameter gets the damped speed divided by `speed`; at half speed, 1.5 is written as 3.
void Animator::MeasureGroundSpeed() {
    float* parameter = m_machine->FindParameter(controller->groundSpeedParameter);
    const float delta = Time::Delta(timeBase);
    // The parameter is optional, so its absence gives no warning. A delta of 0, as in a paused
    // game, would divide by zero below.
    if (!parameter || delta <= 0) return;
    const Vec3 position = walksOnParent ? Object().LocalPosition() : Object().Position();
    const float size = std::max((walksOnParent ? Object().LocalScale() : Object().WorldScale()).y, kEpsilon);
    const float measured = glm::distance(position, m_lastPosition.value_or(position)) / (delta * size);
    m_lastPosition = position;
    // A jump leaves the damped speed alone. The position was stored above all the same, so the
    // next frame measures from the new place.
    if (measured < kTeleportSpeed) m_groundSpeed = Damped(m_groundSpeed, measured, kGroundSpeedDampTime, delta);
    // Damping alone only nears 0. The value is snapped once the object has really stopped, which
    // spares a very slow walk.
    if (measured == 0 && m_groundSpeed < kStandingSpeed) m_groundSpeed = 0;
    // A figure that is slowed as a whole keeps its gait.
    if (speed > 0) *parameter = m_groundSpeed / speed;
}

void Animator::AdvanceState(const AnimatorState& state, Playback& playback, float seconds) {
    if (playback.Stride() > 0 && !controller->groundSpeedParameter.empty()) {
        // Uses the plain frame time, not `seconds`, which already contains `speed`; the distance
        // covered must not be scaled by it.
        Advance(playback, m_groundSpeed * Time::Delta(timeBase) / playback.Stride());
    } else {
        const float rate = state.speed * m_machine->Parameter(controller->speedParameter, 1);
        Advance(playback, seconds * rate / playback.Length());
    }
}

void Animator::Warn(std::string_view kind, const std::string& name) const {
    Log::Warning(Path() + " has no " + std::string(kind) + " \"" + name + "\"");
}

}  // namespace engine
