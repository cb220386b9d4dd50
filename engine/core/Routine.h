#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

namespace engine {

/// What a suspended routine is waiting for.
struct Wait {
    enum class Kind : std::uint8_t { Frame, Seconds, RealSeconds, EndOfFrame, PhysicsStep, Condition, Routine };

    Kind kind = Kind::Frame;
    float seconds = 0;
    bool (*test)(void* condition) = nullptr;
    void* condition = nullptr;
    std::uint64_t routine = 0;
};

/// A procedure that runs over several frames: a coroutine that a component starts and owns.
///
/// Take parameters by value, and never make a capturing lambda a coroutine: both outlive the call. g++ 12 destroys an
/// owning lambda or aggregate twice when it is a temporary inside a `co_await` expression, so name such a thing first.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_coroutine(std::exchange(other.m_coroutine, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (m_coroutine) m_coroutine.destroy();
    }

    /// Runs up to the next wait or the end. Throws what the body threw.
    void Step();
    bool IsDone() const { return m_coroutine.done(); }
    const Wait& CurrentWait() const { return m_coroutine.promise().wait; }

private:
    explicit Routine(Coroutine coroutine) : m_coroutine(coroutine) {}

    Coroutine m_coroutine;
};

/// A started routine. Awaiting it waits until it has ended or was stopped.
struct RoutineHandle {
    std::uint64_t id = 0;

    bool IsRunning() const;
    /// Harmless when it has ended already, and from inside the routine itself.
    void Stop() const;

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Routine::Coroutine waiter) const {
        waiter.promise().wait = {.kind = Wait::Kind::Routine, .routine = id};
    }
    void await_resume() const {}
};

namespace detail {
struct WaitFor {
    Wait::Kind kind;
    float seconds;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Coroutine waiter) const { waiter.promise().wait = {kind, seconds}; }
    void await_resume() const {}
};

template <class Predicate, bool kExpected>
struct WaitForCondition {
    static_assert(std::is_trivially_copyable_v<Predicate>, "capture only references, pointers, numbers and Refs");

    Predicate predicate;

    static bool Test(void* self) { return static_cast<WaitForCondition*>(self)->await_ready(); }

    bool await_ready() { return static_cast<bool>(predicate()) == kExpected; }
    void await_suspend(Routine::Coroutine waiter) {
        waiter.promise().wait = {.kind = Wait::Kind::Condition, .test = &Test, .condition = this};
    }
    void await_resume() const {}
};
}  // namespace detail

/// Waits in game time. Like every timed wait, it lasts at least until the next frame.
inline detail::WaitFor Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}

inline detail::WaitFor RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

inline detail::WaitFor NextFrame() {
    return {Wait::Kind::Frame, 0};
}

inline detail::WaitFor EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0};
}

inline detail::WaitFor NextPhysicsStep() {
    return {Wait::Kind::PhysicsStep, 0};
}

/// Goes on at once when `predicate` holds, else asks again every frame.
template <class Predicate>
detail::WaitForCondition<Predicate, true> Until(Predicate predicate) {
    return {predicate};
}

template <class Predicate>
detail::WaitForCondition<Predicate, false> While(Predicate predicate) {
    return {predicate};
}

}  // namespace engine
