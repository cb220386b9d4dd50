#include "game/ui/league/SimulatedBoard.h"

namespace Views {
namespace {

constexpr int kLeastLead = 2;
constexpr int kGreatestLead = 6;
constexpr float kRowPitch = 175;
/// The place that would leave the rows' root at its parent's origin.
constexpr float kPlaceAtOrigin = 25.5f;
constexpr float kFirstFadeSeconds = 0.1f;
constexpr float kFadeSecondsPerRow = 0.5f;

}  // namespace

void SimulatedBoard::Describe(engine::Fields<SimulatedBoard>& fields) {
    fields.Add("maxFakePlayer", &SimulatedBoard::maxFakePlayer);
    fields.Add("fakePointStart", &SimulatedBoard::fakePointStart);
    fields.Add("playerXpUpDown", &SimulatedBoard::playerXpUpDown);
    fields.Add("randNames", &SimulatedBoard::randNames);
    fields.Add("leaderBoardItemElementTemplate", &SimulatedBoard::leaderBoardItemElementTemplate);
    fields.Add("leaderBoardItemPlayerTemplate", &SimulatedBoard::leaderBoardItemPlayerTemplate);
    fields.Add("elementsRoot", &SimulatedBoard::elementsRoot);
    fields.Operation("ShowWithAnim", &SimulatedBoard::ShowWithAnim);
    fields.Operation("DestroyBoard", &SimulatedBoard::DestroyBoard);
}

void SimulatedBoard::OrderBoard(int playerOrder) {
    if (!m_elements.empty() || maxFakePlayer < 1) return;
    const int playerPlace = std::clamp(playerOrder, 1, maxFakePlayer);
    int score = fakePointStart;
    for (int place = maxFakePlayer; place >= 1; --place) {
        if (place == playerPlace) {
            AddRow(leaderBoardItemPlayerTemplate).Show(place, score, playerXpUpDown);
        } else {
            const LeaderBoardItemElement& opponent = AddRow(leaderBoardItemElementTemplate);
            opponent.name->SetText(Random::Pick(randNames));
            opponent.Show(place, score, Random::Range(0, 2) == 1);
        }
        score += Random::Range(kLeastLead, kGreatestLead + 1);
    }
    const float height = elementsRoot->Spacing() * (static_cast<float>(playerPlace) - kPlaceAtOrigin);
    elementsRoot->Object().SetLocalPosition({0, height, 0});
}

LeaderBoardItemElement& SimulatedBoard::AddRow(const Template& row) {
    SceneObject& object = engine::Instantiate(row, elementsRoot->Object());
    engine::RectTransform::Of(object).SetAnchoredPosition({0, kRowPitch * static_cast<float>(m_elements.size())});
    return *m_elements.emplace_back(object.GetComponent<LeaderBoardItemElement>());
}

void SimulatedBoard::ShowWithAnim() const {
    float seconds = kFirstFadeSeconds;
    for (const Ref<LeaderBoardItemElement> row : m_elements) {
        engine::UiTweens::Fade(*row->GetComponent<engine::CanvasGroup>(), 1, seconds);
        seconds += kFadeSecondsPerRow;
    }
}

void SimulatedBoard::Hide() const {
    for (const Ref<LeaderBoardItemElement> row : m_elements) {
        engine::CanvasGroup& group = *row->GetComponent<engine::CanvasGroup>();
        engine::Tweens::Kill(group);
        group.SetAlpha(0);
    }
}

void SimulatedBoard::DestroyBoard() {
    for (const Ref<LeaderBoardItemElement> row : m_elements) engine::Destroy(row->Object());
    m_elements.clear();
}

}  // namespace Views
