/*
 * Reads the command line and writes one PNG from one of three sources: a level played by the bot,
 * a sample scene, or still pictures of assets. The two films launch a game of their own, while the
 * stills need the application that is set up here. Whichever is drawn, the bitmap goes through the
 * same writer, and failures leave as exceptions through the program's runner.
 */
#include "app/CommandLine.h"
#include "app/GameRun.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "tools/sheet/Film.h"
#include "tools/sheet/LevelFilm.h"
#include "tools/sheet/Studio.h"

#include <CLI/CLI.hpp>

namespace sheet {
namespace {

struct Options {
    std::string file;
    std::vector<std::string> assets;
    int cell = 320;
    int columns = 5;
    std::vector<float> yaws{35};
    float pitch = 20;
    float seconds = 0.2f;
    FilmOptions film;
    LevelFilmOptions level;
    // The frame size as typed; empty when not given, which leaves the 270 by 480 of the film
    // options.
    std::string size;
};

// A missing "x" or an unreadable number becomes 0, which the range check then refuses, so one
// message covers each mistake: "270x480" passes, "270" does not.
void ReadFrameSize(const std::string& text, FilmOptions& film) {
    const std::size_t x = text.find('x');
    film.width = x == text.npos ? 0 : engine::ParseNumber<int>(text.substr(0, x)).value_or(0);
    film.height = x == text.npos ? 0 : engine::ParseNumber<int>(text.substr(x + 1)).value_or(0);
    if (std::min(film.width, film.height) < 64 || std::max(film.width, film.height) > 2048)
        throw std::invalid_argument("--size takes WxH, each from 64 to 2048");
}

/// Returns false when the command line was answered already.
bool Parse(int argc, char** argv, Options& options) {
    CLI::App cli(
        "Draws models and templates side by side into one PNG, or the frames of a sample scene or of a level.");
    // Has to come before the options are added, since each takes over these defaults when it is
    // added.
    cli.option_defaults()->always_capture_default();
    cli.add_option("file", options.file, "The PNG to write")->required();
    CLI::Option* assets =
        cli.add_option("assets", options.assets, "Models, templates or folders of them: Models/Nature");
    CLI::Option* scene =
        cli.add_option("--scene", options.film.scene, "Film this sample scene instead")->excludes(assets);
    CLI::Option* level = cli.add_option("--level", options.level.level, "Let the bot play this level and film it")
                             ->excludes(assets)
                             ->excludes(scene);
    cli.add_option("--time", options.level.time, "The level's time of day")
        ->check(CLI::IsMember({"Day", "Night", "NightVision"}));
    cli.add_option("--from", options.film.from, "Seconds of the scene before its first frame")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--every", options.film.every, "Seconds between its frames")->check(CLI::PositiveNumber);
    // Sets the scene film only; a level film keeps its own limit of 48.
    cli.add_option("--frames", options.film.frames, "How many frames")->check(CLI::Range(1, 200));
    cli.add_option("--size", options.size, "Pixels a frame, WxH")->default_str("270x480");
    cli.add_option("--cell", options.cell, "Pixels a picture")->check(CLI::Range(64, 2048));
    cli.add_option("--columns", options.columns, "Pictures a row")->check(CLI::PositiveNumber);
    cli.add_option("--yaw", options.yaws, "A picture from each of these angles; 0 is the front")->delimiter(',');
    cli.add_option("--pitch", options.pitch, "How far the camera looks down");
    cli.add_option("--seconds", options.seconds, "How long a template runs first")->check(CLI::Range(0.0f, 60.0f));
    try {
        cli.parse(argc, argv);
        // The exclusions keep the three sources apart but do not demand one, so that is checked
        // here. This error is no `CLI::Success`, so it passes the handler below and reaches the
        // caller.
        if (assets->empty() && scene->empty() && level->empty()) throw CLI::RequiredError("assets, --scene or --level");
    } catch (const CLI::Success& answered) {
        cli.exit(answered);
        return false;
    }
    if (!options.size.empty()) ReadFrameSize(options.size, options.film);
    // Both films share the size and the columns given on the command line, so the level's own
    // default of 6 columns gives way to the 5 here.
    options.film.columns = options.columns;
    options.level.width = options.film.width;
    options.level.height = options.film.height;
    options.level.columns = options.columns;
    return true;
}

// A name that lists nothing is taken as an asset itself, so each name gives at least one path. The
// order of the command line is kept, and so are repeated names.
std::vector<std::string> ExpandFolders(const std::vector<std::string>& assets) {
    std::vector<std::string> paths;
    for (const std::string& asset : assets) {
        const std::vector<std::string> inFolder = engine::Assets::List(asset);
        if (inFolder.empty()) paths.push_back(asset);
        paths.insert(paths.end(), inFolder.begin(), inFolder.end());
    }
    return paths;
}

engine::Bitmap DrawSheet(const Options& options) {
    const std::vector<std::string> paths = ExpandFolders(options.assets);
    // One picture for each asset and angle: 3 assets from 2 angles make 6, which fill 5 columns
    // and 2 rows.
    const int count = static_cast<int>(paths.size() * options.yaws.size());
    const int columns = std::min(count, options.columns);
    engine::Bitmap sheet =
        engine::Bitmap::Blank(columns * options.cell, (count + columns - 1) / columns * options.cell);

    Studio studio;
    for (int next = 0; const std::string& path : paths) {
        // Each asset is shown once and then photographed from every angle, so a template is not
        // run again for each picture.
        studio.Show(path, options.seconds);
        for (const float yaw : options.yaws) {
            // The index runs on across assets, so a row may hold several of them. With 5 columns
            // of 320 pixels, index 6 lands at 320, 320.
            sheet.Paste(studio.Photograph(yaw, options.pitch), next % columns * options.cell,
                        next / columns * options.cell);
            ++next;
        }
    }
    return sheet;
}

// A failed write is reported only by the returned value, so it is turned into an exception here.
void WriteSheet(const std::string& file, const engine::Bitmap& sheet) {
    if (!engine::ReplaceFile(file, sheet.EncodePng())) throw std::runtime_error("cannot write " + file);
}

}  // namespace
}  // namespace sheet

int main(int argc, char** argv) {
    return app::RunProgram("backblast-sheet", [&] {
        sheet::Options options;
        if (!sheet::Parse(argc, argv, options)) return;
        // The films return before the application below is made, as they start their own run.
        if (!options.level.level.empty()) {
            sheet::WriteSheet(options.file, sheet::FilmLevel(options.level));
            return;
        }
        if (!options.film.scene.empty()) {
            sheet::WriteSheet(options.file, sheet::FilmScene(options.film));
            return;
        }

        engine::AssetSettings assets = engine::AssetSettings::Packaged();
        assets.overrides.push_back({"Config/Graphics", ValueMap{{"antiAliasing", "Multisample"}}});
        // The screen is exactly one cell large, to match the places that the sheet sets aside for
        // the pictures. The application has to live until the sheet is drawn.
        const engine::Application application({.assets = assets,
                                               .virtualClockStart = DateTime(),
                                               .screenWidth = options.cell,
                                               .screenHeight = options.cell});
        app::RegisterAllComponents();
        sheet::WriteSheet(options.file, sheet::DrawSheet(options));
    });
}
