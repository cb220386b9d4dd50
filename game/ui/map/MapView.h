#pragma once

#include "engine/ui/Ui.h"
#include "game/ui/map/PinTrail.h"

#include <map>

namespace Views {

/// The level map, shown between levels: one page of pins, and the doors to the other screens. It is no screen of the
/// registry: the screen manager holds it.
class MapView : public engine::Component {
public:
    Ref<engine::Button> shopButton;
    Ref<engine::Button> continueButton;
    Ref<engine::Button> dailyRewardButton;
    Ref<engine::Button> missionButton;
    /// Continues with extra rockets, for a video.
    Ref<engine::Button> bulletRewardButton;
    Ref<engine::Button> leaderBoardButton;
    Ref<engine::Button> rocketLuckButton;
    Ref<engine::Button> mapOpenSettingsButton;

    // The tries at the luck wheel, and the time until they come back.
    Ref<engine::Text> rocketLuckCountText;
    Ref<SceneObject> remainingTimeContainer;
    Ref<engine::Text> remainingTimeText;
    Ref<SceneObject> hourHandImage;
    Ref<SceneObject> minuteHandImage;

    Ref<engine::ScrollView> mapScrollRect;
    /// The pins of a page, from 0.
    std::map<int, PinTrail> trailPoints;
    /// The last level of the page before.
    PinTrail loopBackPinTrail;
    /// The landscapes, which take turns page by page.
    std::vector<Ref<SceneObject>> regions;

    /// Badges, each with a label for its count.
    Ref<SceneObject> missionNotificationObje;
    Ref<SceneObject> rocketpassNotificationObject;

    /// The map is the page to return to from the shop and the league.
    bool mapState = false;

    static void Describe(engine::Fields<MapView>& fields);

    /// Lays out the page of that level index and lights the way to its pin. The continue button calls
    /// `onContinueClicked`, once.
    void Initialize(int lastPlayedLevel, Action onContinueClicked);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int PinsPerPage() const { return static_cast<int>(trailPoints.size()); }
    int NextPin() const { return m_playedLevel % PinsPerPage(); }
    void ShowPage();
    /// The region of the level that the continue button starts.
    void ShowRegion(int page) const;
    void HighlightLastPassedPin();
    engine::Routine AnimateToNextLevel();
    void OfferDailyReward() const;

    void BindButtons();
    void RefreshBadges();
    void ContinueButtonClick();
    void RewardedContinue();
    void OnShopButtonClick();
    void RocketLuckButtonClick();
    void AskForVideo(const std::string& tag, Action onWatched);

    engine::Routine UpdateRocketLuckClock();
    void ShowLuckTries();

    int m_playedLevel = 0;
    Action m_continueCallback;
    engine::Subscriptions m_bindings;
    engine::RoutineHandle m_arrival;
    bool m_isVideoPending = false;
};

}  // namespace Views
