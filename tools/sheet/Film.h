#pragma once

#include "engine/render/Bitmap.h"

#include <string>

namespace sheet {

struct FilmOptions {
    std::string scene;
    int width = 270;
    int height = 480;
    int columns = 5;
    int frames = 10;
    /// Real seconds of the scene before the first frame, and between frames.
    float from = 0;
    float every = 0.5f;
};

/// Plays a sample scene on a virtual clock, as the driver does, and lays its frames out in rows, each captioned with
/// its moment and time scale.
engine::Bitmap FilmScene(const FilmOptions& options);

}  // namespace sheet
