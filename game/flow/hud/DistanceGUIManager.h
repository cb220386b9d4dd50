#pragma once

#include "game/flow/utilities/Latest.h"

#include <map>

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

/// Briefly tells the player what a shot achieved.
class DistanceGUIManager : public engine::Component {
public:
    enum class IconState { Default, HeadShot, ArmorShot, Explosion, OneShotTwoKill };
    enum class missionInfoState {
        Hostage,
        Chest,
        Trap,
        ArmorEnemy,
        PrisonEnemy,
        Car,
        Heli,
        Building,
        Tank,
        Air,
        Ship,
        Train,
        None
    };
    enum class targetState { Enemy, Car, Tank, Building };

    struct Informations {
        Asset<engine::Sprite> Icon;
        std::string info;
        Color bg;

        static void Describe(engine::Fields<Informations>& fields);
    };

    float BestDistance = 0;

    // The kill panel.
    Ref<SceneObject> DistancePanel;
    Ref<engine::Image> showImage;
    Ref<engine::Text> distanceText;
    Asset<engine::Sprite> HeadShotIcon;
    Asset<engine::Sprite> ArmorIcon;
    Asset<engine::Sprite> OneShotTwoKillIcon;

    // The information card.
    Ref<SceneObject> infoPanel;
    Ref<engine::Image> infoImage;
    Ref<engine::Text> infoText;
    Ref<engine::Image> background;
    std::map<missionInfoState, Informations> infoPart;

    // The target card, which shows copies of `targetImage` under `targetsObj`.
    Ref<SceneObject> targetPanel;
    Ref<engine::Image> targetImage;
    Ref<SceneObject> targetsObj;
    std::map<targetState, Asset<engine::Sprite>> targets;

    static void Describe(engine::Fields<DistanceGUIManager>& fields);
    static Ref<DistanceGUIManager> distanceGUI() { return Latest<DistanceGUIManager>::Get(); }

    /// Shows the kill panel for a second of game time.
    void ShowIcon(IconState icon, float distance);
    /// Writes the shot's score to the label, and saves it if it is the best.
    void AddScore(float distance);
    void InfoPanelControl(missionInfoState part);
    void TargetPanelControl(targetState target);

protected:
    void Awake() override;

private:
    engine::Routine ShowInformationPanel(missionInfoState part, float time);
    engine::Routine ShowTargetPanel(targetState target, float time);
    engine::Routine ClosedShowIcon();

    std::vector<Ref<SceneObject>> m_shownTargets;
};

}  // namespace game
