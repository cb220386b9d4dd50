/*
 * Prepares a level when it is loaded and records how it ends. LevelManager calls LevelInitiate
 * after making this its CurrentLevel, which sets light and sky, picks the sounds and readies the
 * avatar. Later, LevelCompleteState or Abandon settles the outcome; the first passes the result on
 * through `Completed`, the second drops the listeners.
 */
#include "game/flow/levels/LevelBehaviour.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/world/Environment.h"
#include "engine/render/world/Light.h"
#include "game/combat/avatar/AnimationController.h"
#include "game/combat/avatar/FPSController.h"
#include "game/combat/avatar/PlayerController.h"
#include "game/enemies/cameras/CameraManager.h"
#include "game/enemies/covers/WPBehaviour.h"
#include "game/flow/GameManager.h"
#include "game/flow/feedback/AudioManager.h"
#include "game/flow/levels/LevelManager.h"
#include "game/flow/utilities/ListExtensions.h"

namespace Behaviours {
namespace {

using LevelTypes = LevelBehaviour::LevelTypes;

// `Tutorial` is left out, so a looped level gets the full lighting whatever its template says.
constexpr std::array kLoopedTimesOfDay{LevelTypes::Day, LevelTypes::Night, LevelTypes::NightVision};
constexpr float kNightIntensity = 0.5f;
constexpr float kNightVisionIntensity = 0.01f;
constexpr Color kNightVisionAmbient = Color::Hex(0x0A0A0A);
constexpr float kFullChannel = 255;

void SetDaylight(const Asset<engine::Sky>& sky, float intensity, Color ambient) {
    // Without a sky the present one stays, while ambient light and intensity are still set.
    if (sky) engine::Environment::SetSky(sky);
    engine::Environment::SetAmbientLight(ambient);
    Managers::LevelManager::Instance()->environmentLight->intensity = intensity;
}

}  // namespace

void LevelBehaviour::Describe(engine::Fields<LevelBehaviour>& fields) {
    fields.Add("lightColor", &LevelBehaviour::lightColor);
    fields.Add("LevelTimeType", &LevelBehaviour::LevelTimeType);
    fields.Add("directionLightValue", &LevelBehaviour::directionLightValue);
    fields.Add("DirectionLightRotation", &LevelBehaviour::DirectionLightRotation);
    fields.Add("daySky", &LevelBehaviour::daySky);
    fields.Add("AlertSound", &LevelBehaviour::AlertSound);
    fields.Operation("LevelCompleteState", &LevelBehaviour::LevelCompleteState);
    fields.Operation("DayModeState", &LevelBehaviour::DayModeState);
}

void LevelBehaviour::LevelInitiate() {
    DayModeState();

    game::AudioManager& audio = *game::AudioManager::Instance();
    audio.GameSounds(Random::Range(0, static_cast<int>(audio._gameLevelSounds.size())));
    // An alert source without a clip has not sounded in this level yet.
    audio._alertAuidoSource->SetClip(nullptr);

    game::PlayerController& avatar = *game::PlayerController::Instance();
    avatar.InitializePlayer();
    avatar.playerWaypoint->ManageWaypoint();
}

void LevelBehaviour::LevelCompleteState(bool success) {
    // The first outcome stands, so a win reported after a loss or after Abandon doesn't change it.
    // It is stored before the event is raised, so listeners already find the level decided.
    if (!IsDecided()) m_outcome = success ? Outcome::Won : Outcome::Lost;
    Completed.Raise(success);

    game::CameraManager::Instance()->canSlowMotion = false;
    game::PlayerController::Instance()->_animationController->Trigger("Stop");
    game::AudioManager& audio = *game::AudioManager::Instance();
    audio.Stop(audio._alertAuidoSource);
}

void LevelBehaviour::Abandon() {
    // Replaces whatever outcome there was. With the listeners gone, a later LevelCompleteState no
    // longer reaches those that were waiting for a result.
    m_outcome = Outcome::Abandoned;
    Completed.Clear();
}

void LevelBehaviour::DayModeState() {
    const Managers::LevelManager& levels = *Managers::LevelManager::Instance();
    // With 20 names in the list, level number 20 keeps the time set in its template, and 21 is the
    // first to draw one at random. The draw overwrites LevelTimeType, so the switch below and
    // later readers see the same value.
    if (Managers::GameManager::LevelNumber() > std::ssize(levels.levelNameList)) {
        LevelTimeType = Random::Pick(kLoopedTimesOfDay);
    }
    levels.environmentLight->Object().SetEulerAngles(DirectionLightRotation);
    levels.environmentLight->color = lightColor;

    switch (LevelTimeType) {
        // Returns before the sky, the ambient light, the intensity and the night vision are
        // touched; a tutorial takes just the sun's angle and colour from here.
        case LevelTypes::Tutorial: return;
        case LevelTypes::Day:
            // The level's own sky comes first, and the manager's list is drawn from when there is
            // none.
            SetDaylight(daySky ? daySky : game::ListExtensions::Random(levels.DaySkyBox), directionLightValue,
                        engine::kWhite);
            break;
        case LevelTypes::Night:
            SetDaylight(game::ListExtensions::Random(levels.NightSkyBox), kNightIntensity, engine::kWhite);
            break;
        case LevelTypes::NightVision:
            SetDaylight(levels.NightVisionSkyBox, kNightVisionIntensity, kNightVisionAmbient);
            break;
    }
    // Called for the other times of day as well, so that a spot left on by a night vision level
    // goes out.
    setNightVision(LevelTimeType == LevelTypes::NightVision);
}

void LevelBehaviour::setNightVision(bool on) {
    game::FPSController::Instance()->NightVisionSpot->SetActive(on);
}

void LevelBehaviour::ChangeAmbientColor(int r, int g, int b) {
    // Brings channels of 0 to 255 down to 0 to 1, so 51 becomes 0.2.
    const Vec3 rgb = Vec3(r, g, b) / kFullChannel;
    engine::Environment::SetAmbientLight({rgb.r, rgb.g, rgb.b, 1});
}

}  // namespace Behaviours
