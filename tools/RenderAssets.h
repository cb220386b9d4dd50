// The main of the programs that the build runs to render assets, "PROGRAM ASSETS OUTPUT".
#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/PerRun.h"

#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

namespace tools {

/// Renders each asset of ASSETS/`folder` into OUTPUT. Returns the exit status: 0, or 1 after one line on standard
/// error.
inline int RenderAssets(
    int argc, char** argv, const std::string& program, const std::string& folder,
    const std::function<void(const std::string& path, const std::filesystem::path& output)>& render) {
    int status = 0;
    try {
        if (argc != 3) throw std::runtime_error("usage: " + program + " ASSETS OUTPUT");
        engine::Assets::Configure({.roots = {argv[1]}});
        for (const std::string& path : engine::Assets::List(folder)) render(path, argv[2]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        status = 1;
    }
    engine::EndRun();
    return status;
}

}  // namespace tools
