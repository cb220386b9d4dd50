#pragma once

#include "engine/render/Bitmap.h"

#include <string>

namespace sheet {

struct LevelFilmOptions {
    /// A file of "Levels", played as the fourth level of a fresh game.
    std::string level;
    /// "Day", "Night" or "NightVision"; empty for the level's own.
    std::string time;
    int width = 270;
    int height = 480;
    int columns = 6;
    /// At most this many frames.
    int frames = 48;
};

/// Lets the bot play a level and keeps a frame shortly after each cut of the camera and every few seconds of a walk:
/// the start, the walk, each cover, the aim, the projectile's flight and the blast.
engine::Bitmap FilmLevel(const LevelFilmOptions& options);

}  // namespace sheet
