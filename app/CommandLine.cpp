/*
 * Turns a program's arguments into LaunchOptions and its failures into an exit status.
 * ParseCommandLine declares the options on a CLI::App, whose callbacks write straight into the
 * caller's LaunchOptions while the parse runs. A callback that can't read its text throws
 * std::invalid_argument, and RunProgram, when it surrounds the call, prints the message and
 * returns status 2. Help and version texts come from the assets, so they bring up a short-lived
 * engine of their own.
 */
#include "app/CommandLine.h"

#include "app/GameRun.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "platform/device/DeviceInfo.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace app {
namespace {

using engine::Format;
using engine::Value;

constexpr int kBadLaunchStatus = 2;
constexpr int kSmallestSide = 16;
constexpr int kLargestSide = 8192;

// Only the first equals sign divides, so title="a=b" gives the name title and the string a=b. Text
// without a name (=1) or with a value that is not JSON (title=abc) ends in the same throw.
std::pair<std::string, Value> ParseAssignment(std::string_view text) {
    const std::size_t equals = text.find('=');
    const bool hasName = equals != text.npos && equals > 0;
    const std::optional<Value> value = hasName ? engine::TryParseJson(text.substr(equals + 1)) : std::nullopt;
    if (!value) throw std::invalid_argument(Format("expected NAME=JSON, with strings in double quotes: {0}", text));
    return {std::string(text.substr(0, equals)), *value};
}

// For 540x960 the split gives two sides, each checked against the limits. A missing side, a third
// one or text that is no number counts as 0, which is below the smallest side and so throws. The
// width is already stored when the height throws.
void ReadSize(const std::string& text, engine::LaunchSettings& settings) {
    const std::vector<std::string> sides = engine::Split(text, "x");
    const auto side = [&](std::size_t index) {
        const int pixels = sides.size() == 2 ? engine::ParseNumber<int>(sides[index]).value_or(0) : 0;
        if (pixels >= kSmallestSide && pixels <= kLargestSide) return pixels;
        throw std::invalid_argument(Format("--size takes WxH, each from {0} to {1}", kSmallestSide, kLargestSide));
    };
    settings.screenWidth = side(0);
    settings.screenHeight = side(1);
}

/// What the packaged assets say, for --help and --version.
std::string AskAssets(std::string (*question)()) {
    // Never used by name: it has to live while the question reads the assets, and the answer is a
    // string that outlives it. It takes the packaged settings, so a --set on the same command line
    // does not show in the answer.
    const engine::Application application({.assets = engine::AssetSettings::Packaged()});
    return question();
}

std::string VersionLine() {
    const platform::ApplicationInfo& info = platform::ApplicationInfo::Current();
    return info.productName + " " + info.version;
}

std::string SceneList() {
    return "Sample scenes: " + engine::Join(SampleScenes(), ", ");
}

// With take_all a repeated option is no error: `read` runs for each value in turn, so for a plain
// setting such as --size the last one stays.
CLI::Option* AddOption(CLI::App& cli, const std::string& name, const std::string& valueName, const std::string& help,
                       std::function<void(const std::string&)> read) {
    return cli.add_option(name, help)->type_name(valueName)->take_all()->each(std::move(read));
}

// The callbacks hold `options` by reference, so it must outlive the parse. Version and footer are
// passed as functions, which keeps an ordinary launch from starting the engine just for their
// text.
void AddPlayerOptions(CLI::App& cli, LaunchOptions& options) {
    cli.set_version_flag("--version", [] { return AskAssets(VersionLine); });
    cli.footer([] { return AskAssets(SceneList); });
    AddOption(cli, "--data-dir", "DIR", "Where the saves live", [&](const std::string& text) {
        if (text.empty()) throw std::invalid_argument("--data-dir takes a folder");
        options.dataFolder = text;
    });
    AddOption(cli, "--size", "WxH", "Screen size; 540x960 by default",
              [&](const std::string& text) { ReadSize(text, options.settings); });
    AddOption(cli, "--scene", "NAME", "Start in a sample scene",
              [&](const std::string& text) { options.scene = text; });
    cli.add_flag("--console", options.debugConsole, "Start the debug console, which F1 then opens");
    AddOption(cli, "--set", "ASSET.FIELD=JSON", "Override a field of the asset Config/ASSET; repeatable",
              [&](const std::string& text) { options.settings.assets.overrides.push_back(ParseOverride(text)); });
}

void AddDriverOptions(CLI::App& cli, LaunchOptions& options) {
    cli.add_option("--seed", options.settings.seed, "Seed of the random generator; 1 by default")->type_name("N");
    cli.add_flag("--offline", options.offline, "Launch with the network unreachable");
    CLI::Option* now =
        AddOption(cli, "--now", "YYYY-MM-DDTHH:MM:SS", "The local wall clock at launch", [&](const std::string& text) {
            options.settings.virtualClockStart = engine::DateTime::Parse(text);
            if (!options.settings.virtualClockStart) throw std::invalid_argument("--now takes YYYY-MM-DDTHH:MM:SS");
        });
    // The exclusion makes the parse fail when both clock options are given, so the result never
    // depends on which callback ran last.
    cli.add_flag_callback(
           "--real-clock", [&] { options.settings.virtualClockStart.reset(); },
           "Run on the machine's clock, as the game does, in place of the virtual one")
        ->excludes(now);
    AddOption(cli, "--pref", "KEY=JSON", "Write a preference before launch; repeatable", [&](const std::string& text) {
        const auto [key, value] = ParseAssignment(text);
        options.preferences.Set(key, value);
    });
}

}  // namespace

// Help and version requests arrive as CLI::Success, are printed by cli.exit and give false. Other
// parse errors, and what the callbacks throw, pass through to the caller.
bool ParseCommandLine(int argc, const char* const* argv, const std::string& description, LaunchOptions& options,
                      OptionSet set) {
    CLI::App cli(description);
    AddPlayerOptions(cli, options);
    if (set == OptionSet::Driver) AddDriverOptions(cli, options);
    try {
        cli.parse(argc, argv);
        return true;
    } catch (const CLI::Success& answered) {
        cli.exit(answered);
        return false;
    }
}

// Guns.rifle.damage=5 becomes the path Config/Guns with the patch {rifle: {damage: 5}}. A name
// without a dot is refused, since it says no field.
engine::AssetOverride ParseOverride(std::string_view text) {
    auto [name, patch] = ParseAssignment(text);
    std::vector<std::string> path = engine::Split(name, ".");
    if (path.size() < 2) throw std::invalid_argument(Format("expected ASSET.FIELD=JSON: {0}", text));
    // Wraps from the last name inwards to outwards and stops at the first, which names the asset:
    // {damage: 5}, then {rifle: {damage: 5}}.
    for (; path.size() > 1; path.pop_back()) patch = engine::ValueMap{{path.back(), patch}};
    return {"Config/" + path.front(), patch};
}

int RunProgram(std::string_view name, const std::function<void()>& body) {
    try {
        body();
        return 0;
    } catch (const std::exception& error) {
        // Messages may span several lines; joining them keeps the promise of one line on standard
        // error.
        std::cerr << name << ": " << engine::ReplaceAll(error.what(), "\n", " ") << std::endl;
        return kBadLaunchStatus;
    }
}

}  // namespace app
