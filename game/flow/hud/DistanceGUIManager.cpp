/*
 * Runs three panels: the kill panel for a shot, a card with information and a card for a target.
 * `ShowIcon` fills the kill panel at once, while the cards are routines that wait, hide the kill
 * panel and then open their own. `ClosedShowIcon` ends both the kill panel and the information
 * card, but not the target card. `Awake` loads the saved best, so it has to run before a shot is
 * scored.
 */
#include "game/flow/hud/DistanceGUIManager.h"

#include "engine/ui/Ui.h"
#include "game/flow/feedback/LocalizationManager.h"
#include "game/flow/progress/PlayerData.h"

namespace game {
namespace {

constexpr float kScorePerUnit = 2;
constexpr float kCardSeconds = 2;
constexpr float kClosingSeconds = 1;
constexpr Color kBestColor{0, 1, 0, 1};
constexpr Color kOrdinaryColor{1, 0, 0, 1};

}  // namespace

void DistanceGUIManager::Informations::Describe(engine::Fields<Informations>& fields) {
    fields.Add("Icon", &Informations::Icon);
    fields.Add("info", &Informations::info);
    fields.Add("bg", &Informations::bg);
}

void DistanceGUIManager::Describe(engine::Fields<DistanceGUIManager>& fields) {
    fields.Add("DistancePanel", &DistanceGUIManager::DistancePanel);
    fields.Add("showImage", &DistanceGUIManager::showImage);
    fields.Add("distanceText", &DistanceGUIManager::distanceText);
    fields.Add("HeadShotIcon", &DistanceGUIManager::HeadShotIcon);
    fields.Add("ArmorIcon", &DistanceGUIManager::ArmorIcon);
    fields.Add("OneShotTwoKillIcon", &DistanceGUIManager::OneShotTwoKillIcon);
    fields.Add("infoPanel", &DistanceGUIManager::infoPanel);
    fields.Add("infoImage", &DistanceGUIManager::infoImage);
    fields.Add("infoText", &DistanceGUIManager::infoText);
    fields.Add("background", &DistanceGUIManager::background);
    fields.Add("infoPart", &DistanceGUIManager::infoPart);
    fields.Add("targetPanel", &DistanceGUIManager::targetPanel);
    fields.Add("targetImage", &DistanceGUIManager::targetImage);
    fields.Add("targetsObj", &DistanceGUIManager::targetsObj);
    fields.Add("targets", &DistanceGUIManager::targets);
}

void DistanceGUIManager::Awake() {
    Latest<DistanceGUIManager>::Set(this);
    BestDistance = Models::PlayerData::BestDistance();
    DistancePanel->SetActive(false);
}

void DistanceGUIManager::ShowIcon(IconState icon, float distance) {
    const auto label = [this](std::string_view key) {
        distanceText->SetText(LocalizationManager::GetLocalizationString(key));
    };
    // `Default` and `HeadShot` show no picture, and none of the branches below touches the label
    // for them, so it keeps the text it had.
    showImage->SetEnabled(icon != IconState::Default && icon != IconState::HeadShot);
    if (icon == IconState::ArmorShot) {
        showImage->SetSprite(ArmorIcon);
        label("ARMOR");
    } else if (icon == IconState::OneShotTwoKill) {
        showImage->SetSprite(OneShotTwoKillIcon);
        label("ONE SHOT TWO KILL");
    } else if (icon == IconState::Explosion) {
        showImage->SetSprite(HeadShotIcon);
        // Only this state uses `distance`; the others ignore it.
        AddScore(distance);
    }
    DistancePanel->SetActive(true);
    StartRoutine(ClosedShowIcon());
}

void DistanceGUIManager::AddScore(float distance) {
    // The label and the saved best hold whole numbers: a distance of 10.4 doubles to 20.8 and is
    // written as 20.
    const float score = std::floor(kScorePerUnit * distance);
    const bool isBest = kScorePerUnit * distance > BestDistance;
    if (isBest) {
        BestDistance = score;
        Models::PlayerData::BestDistance.Set(score);
    }
    distanceText->SetText(Format("{0}{1:F0} m.\n", isBest ? "Best Distance: " : "", score));
    distanceText->SetColor(isBest ? kBestColor : kOrdinaryColor);
}

void DistanceGUIManager::InfoPanelControl(missionInfoState part) {
    StartRoutine(ShowInformationPanel(part, 0));
}

void DistanceGUIManager::TargetPanelControl(targetState target) {
    // The target card opens after this delay, whereas the information card is started with a delay
    // of zero.
    StartRoutine(ShowTargetPanel(target, kCardSeconds));
}

engine::Routine DistanceGUIManager::ShowInformationPanel(missionInfoState part, float time) {
    co_await engine::RealSeconds(time);
    DistancePanel->SetActive(false);
    infoPanel->SetActive(true);
    // A part without an entry still opens the card, with whatever picture, text and colour it last
    // had.
    if (const auto card = infoPart.find(part); card != infoPart.end()) {
        infoImage->SetSprite(card->second.Icon);
        infoText->SetText(card->second.info);
        background->SetColor(card->second.bg);
    }
    // The card stays for two real seconds and then for the closing second, which is game time, so
    // it remains open while game time stands still.
    co_await engine::RealSeconds(kCardSeconds);
    StartRoutine(ClosedShowIcon());
}

engine::Routine DistanceGUIManager::ShowTargetPanel(targetState target, float time) {
    // The old copies go before the wait, and the exchange empties the list so that none is
    // destroyed twice.
    for (const Ref<SceneObject> shown : std::exchange(m_shownTargets, {})) engine::Destroy(shown);
    co_await engine::RealSeconds(time);
    DistancePanel->SetActive(false);
    targetPanel->SetActive(true);
    // A target without a picture opens the panel but adds no copy to it.
    if (!targets.contains(target)) co_return;
    targetImage->SetSprite(targets.at(target));
    // Copied only after the sprite is set, so that the copy carries this target's picture.
    SceneObject& copy =
        engine::Instantiate(targetImage->Object(), targetsObj->Position(), engine::kIdentity, targetsObj);
    copy.SetActive(true);
    m_shownTargets.emplace_back(copy);
}

engine::Routine DistanceGUIManager::ClosedShowIcon() {
    co_await engine::Seconds(kClosingSeconds);
    infoPanel->SetActive(false);
    DistancePanel->SetActive(false);
}

}  // namespace game
