#pragma once

#include "engine/Engine.h"

namespace engine {
struct Sky;
}

namespace Behaviours {

/// The root of a level template, reached as `LevelManager::CurrentLevel`. It sets the scene for the level, and is the
/// one place through which anything ends it.
class LevelBehaviour : public engine::Component {
public:
    enum class LevelTypes { Tutorial, Day, Night, NightVision };

    Color lightColor;
    LevelTypes LevelTimeType = LevelTypes::Day;
    float directionLightValue = 1.1f;
    Vec3 DirectionLightRotation{120, 120, 0};
    /// Its own sky by day, in place of one of the level manager's.
    Asset<engine::Sky> daySky;
    /// The first explosion sets off the alarm, if the remote switch allows it.
    bool AlertSound = false;
    Event<bool> Completed;

    static void Describe(engine::Fields<LevelBehaviour>& fields);

    void LevelInitiate();
    /// Ends the level. Only the first report counts.
    void LevelCompleteState(bool success);
    /// Ends it without a result, when the player gives it up.
    void Abandon();
    bool IsDecided() const { return m_outcome != Outcome::Open; }
    bool IsLost() const { return m_outcome == Outcome::Lost; }
    bool IsAbandoned() const { return m_outcome == Outcome::Abandoned; }

    /// Sets the sun, the sky and the ambient light for the time of day, which is random on a looped level.
    void DayModeState();
    static void setNightVision(bool on);
    static void ChangeAmbientColor(int r, int g, int b);

private:
    enum class Outcome { Open, Won, Lost, Abandoned };

    Outcome m_outcome = Outcome::Open;
};

}  // namespace Behaviours
