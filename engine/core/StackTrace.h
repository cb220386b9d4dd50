#pragma once

#include <array>
#include <string>

namespace engine {

/// The calls that led to where it was made, kept as addresses until asked for, so that taking one costs little.
class CallStack {
public:
    /// Never inlined, so that the first frame is always the constructor's own, which the trace leaves out.
    [[gnu::noinline]] CallStack();

    /// Innermost first, one a line: the function where the program names it, else the program and the offset in it,
    /// which `addr2line -f -C -e PROGRAM OFFSET` turns into a place in the source.
    std::string ToString() const;
    int Depth() const { return m_depth; }

private:
    static constexpr int kDeepest = 48;
    std::array<void*, kDeepest> m_frames{};
    int m_depth = 0;
};

/// The base of an error that keeps where it was thrown, for a log that must say where a failure was raised rather than
/// where it was caught.
class ThrowSite {
public:
    const CallStack& ThrownFrom() const { return m_thrownFrom; }

private:
    CallStack m_thrownFrom;
};

/// The calls that led to the caller, written as `CallStack::ToString` writes them.
[[gnu::noinline]] std::string StackTrace();

}  // namespace engine
