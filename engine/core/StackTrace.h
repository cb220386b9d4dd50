#pragma once

#include <string>

namespace engine {

/// The calls that led to the caller, innermost first, one a line: the function where the program names it, else the
/// program and the offset in it, which `addr2line -f -C -e PROGRAM OFFSET` turns into a place in the source.
std::string StackTrace();

}  // namespace engine
