#pragma once

#include <array>
#include <string>

namespace engine {

/// The calls that led to where it was made, kept as addresses until asked for, so that taking one costs little.
class CallStack {
public:
    CallStack();

    /// Innermost first, one a line: the function where the program names it, else the program and the offset in it,
    /// which `addr2line -f -C -e PROGRAM OFFSET` turns into a place in the source.
    std::string ToString() const;
    int Depth() const { return m_depth; }

private:
    static constexpr int kDeepest = 48;
    std::array<void*, kDeepest> m_frames{};
    int m_depth = 0;
};

/// The calls that led to the caller, written as `CallStack::ToString` writes them.
std::string StackTrace();

}  // namespace engine
