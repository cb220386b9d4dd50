#include "engine/core/StackTrace.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <span>

namespace engine {
namespace {

std::string Demangled(const char* symbol) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, &status),
                                                           &std::free);
    return status == 0 && name ? name.get() : symbol;
}

std::string Describe(void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0 || !info.dli_fname) return fmt::format("{}", address);
    const auto offset = reinterpret_cast<std::uintptr_t>(address) - reinterpret_cast<std::uintptr_t>(info.dli_fbase);
    if (info.dli_sname) return fmt::format("{} ({}+{:#x})", Demangled(info.dli_sname), info.dli_fname, offset);
    return fmt::format("{}(+{:#x})", info.dli_fname, offset);
}

}  // namespace

CallStack::CallStack() : m_depth(backtrace(m_frames.data(), kDeepest)) {
    // A sanitizer's wrapper of backtrace may add frames of its own ahead of this constructor's: the caller's frame is
    // found by its return address, and only the one frame before it is kept as the constructor's own.
    const auto frames = std::span(m_frames).first(static_cast<std::size_t>(m_depth));
    const auto caller = std::ranges::find(frames, __builtin_return_address(0));
    if (caller == frames.end() || caller - frames.begin() <= 1) return;
    const auto own = caller - 1;
    std::copy(own, frames.end(), frames.begin());
    m_depth -= static_cast<int>(own - frames.begin());
}

std::string CallStack::ToString() const {
    std::string trace;
    for (int frame = 1; frame < m_depth; ++frame) trace += "  at " + Describe(m_frames[frame]) + "\n";
    return trace;
}

std::string StackTrace() {
    const CallStack stack;
    const std::string trace = stack.ToString();
    return trace.substr(trace.find('\n') + 1);  // this function's own frame
}

}  // namespace engine
