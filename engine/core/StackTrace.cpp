#include "engine/core/StackTrace.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace engine {
namespace {

constexpr int kDeepestTrace = 48;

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

std::string StackTrace() {
    std::array<void*, kDeepestTrace> frames{};
    const int count = backtrace(frames.data(), kDeepestTrace);
    std::string trace;
    // The first frame is this function's own.
    for (int frame = 1; frame < count; ++frame) trace += "  at " + Describe(frames[frame]) + "\n";
    return trace;
}

}  // namespace engine
