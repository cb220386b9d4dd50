/*
 * Lets the driver's bot play one level while a photographer, called after each frame, decides
 * which frames to keep. The launch options make the game start on the wanted level, and the
 * driver's commands then bring it to the main scene and start the bot. The kept frames are copied
 * out before the game ends, and are laid out in a grid once its data folder is gone.
 */
#include "tools/sheet/LevelFilm.h"

#include "engine/core/Files.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Gui.h"
#include "engine/window/Display.h"
#include "game/combat/avatar/PlayerController.h"
#include "game/enemies/cameras/CameraManager.h"
#include "game/flow/GameManager.h"
#include "tools/drive/Driver.h"

#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>

namespace sheet {
namespace {

using game::CameraManager;
using game::PlayerController;

constexpr float kCaptionSize = 15;
/// How long after a cut the frame is kept, so that the blend has come to rest.
constexpr float kSettleSeconds = 0.35f;
constexpr float kSecondsBetweenWalkFrames = 2;
/// How long the level takes to fade in.
constexpr float kFadeSeconds = 1.5f;

app::LaunchOptions LaunchFor(const LevelFilmOptions& options, const std::filesystem::path& saves) {
    app::LaunchOptions launch = drive::Driver::DefaultOptions();
    launch.dataFolder = saves;
    launch.settings.screenWidth = options.width;
    launch.settings.screenHeight = options.height;
    launch.preferences.Set("LastPlayedLevel", 3);
    launch.preferences.Set("DidArcherTutorial", 1);
    // The list holds the wanted level four times, so each of its places leads to the same level.
    const ValueMap lists{{"levelNameList", ValueList(4, options.level)}};
    launch.settings.assets.overrides.push_back(
        {"Templates/Game/Managers",
         ValueMap{{"overrides", ValueMap{{"Levels", ValueMap{{"components", ValueMap{{"LevelManager", lists}}}}}}}}});
    if (!options.time.empty()) {
        const std::string path = "Levels/" + options.level;
        // The override has to name the component that the level file really has, which is either
        // the bonus level or the ordinary one. Without a time given, the level's file is left as
        // it is.
        const bool isBonus = engine::Assets::ReadJson(path).value()["components"]["BonusLevel"].IsMap();
        const ValueMap time{{"LevelTimeType", options.time}};
        launch.settings.assets.overrides.push_back(
            {path, ValueMap{{"components", ValueMap{{isBonus ? "BonusLevel" : "Level", time}}}}});
    }
    return launch;
}

/// Keeps a frame shortly after each cut, and every few seconds while the avatar walks.
class Photographer {
public:
    explicit Photographer(int most) : m_most(most) {
        // The handler holds this object's address, so a photographer must stay where it was made.
        m_subscriptions += engine::Gui::Drawing().Add([this] {
            const Vec2 size = engine::Screen::Size();
            engine::Gui::Label({kCaptionSize / 2, size.y - kCaptionSize * 1.5f, size.x, size.y}, m_caption,
                               kCaptionSize);
        });
    }

    /// After each frame is drawn.
    void Watch() {
        // Until there is a game manager, neither the camera nor the player is asked for. Once the
        // limit is reached, nothing more is kept and the caption stands still.
        if (!engine::FindOfType<Managers::GameManager>() || std::ssize(m_frames) >= m_most) return;
        const float now = Time::Real();
        const auto camera = CameraManager::Instance()->currentGameState;
        const bool isWalking = PlayerController::Instance()->playerState == game::PlayerState::Walk;
        // The first camera state seen counts as a cut, since there is none before it, and waits
        // for the longer fade. A cut also replaces a moment already due: cuts at 10 s and 10.2 s
        // give one frame, at about 10.55 s.
        if (const auto previous = std::exchange(m_camera, camera); camera != previous) {
            m_due = now + (previous ? kSettleSeconds : kFadeSeconds);
        } else if (!m_due && isWalking && now > m_lastTaken + kSecondsBetweenWalkFrames) {
            m_due = now;
        }
        if (m_due && now >= *m_due) Take(now);
        // Set after the capture, so a kept picture shows the caption written after the frame
        // before it.
        m_caption = fmt::format("{:.1f} s, {}, x{:.2f}", now, engine::EnumName(camera), Time::Scale());
    }

    const std::vector<engine::Bitmap>& Frames() const { return m_frames; }

private:
    void Take(float now) {
        m_due.reset();
        m_lastTaken = now;
        m_frames.push_back(engine::PerRun<engine::Display>::Get().Capture());
    }

    int m_most;
    std::optional<CameraManager::GameState> m_camera;
    // The real time at which to take the next frame; empty while none is awaited.
    std::optional<float> m_due;
    float m_lastTaken = 0;
    std::string m_caption;
    std::vector<engine::Bitmap> m_frames;
    // Last of the members, so it is destroyed first, before the caption that its handler reads.
    engine::Subscriptions m_subscriptions;
};

// Turns a refused command into an exception, so that no film is made from a run that was not set
// up.
void Require(const engine::Value& reply) {
    if (!reply["ok"].AsBool()) throw std::runtime_error(reply["error"].AsString());
}

}  // namespace

engine::Bitmap FilmLevel(const LevelFilmOptions& options) {
    const std::filesystem::path saves =
        std::filesystem::temp_directory_path() / fmt::format("backblast-level-film-{}", getpid());
    std::filesystem::create_directories(saves);
    // Outside the block, so that the pictures outlast the driver, which must be gone before its
    // data folder is removed.
    std::vector<engine::Bitmap> frames;
    {
        drive::Driver driver(LaunchFor(options, saves));
        Photographer photographer(options.frames);
        engine::Subscriptions subscriptions;
        subscriptions += driver.FrameRan().Add([&](double) { photographer.Watch(); });
        Require(driver.Execute("render on"));
        Require(driver.Execute("until scene=MainGame 30"));
        Require(driver.Execute("advance"));
        Require(driver.Execute("autoplay"));
        driver.RunFor(1);
        frames = photographer.Frames();
    }
    std::error_code ignored;
    std::filesystem::remove_all(saves, ignored);

    // With no frame kept, the count of one avoids a division by zero below and gives a single
    // blank cell.
    const int count = std::max<int>(1, std::ssize(frames));
    const int columns = std::min(count, options.columns);
    engine::Bitmap film =
        engine::Bitmap::Blank(columns * options.width, (count + columns - 1) / columns * options.height);
    for (int index = 0; const engine::Bitmap& frame : frames) {
        film.Paste(frame, index % columns * options.width, index / columns * options.height);
        ++index;
    }
    return film;
}

}  // namespace sheet
