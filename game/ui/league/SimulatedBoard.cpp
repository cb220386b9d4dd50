/*
 * Builds a ranking around the player's real score. `OrderBoard` draws the rivals from a seed,
 * settles the player's place, and then adds rows from the last place upwards, each score growing
 * by the lead drawn for the row below. `m_elements` keeps the rows in that order for fading,
 * hiding and destroying. A new board needs `DestroyBoard` first, because `OrderBoard` does nothing
 * while rows exist.
 */
#include "game/ui/league/SimulatedBoard.h"

#include <numeric>
#include <ranges>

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

void SimulatedBoard::OrderBoard(int playerOrder, int playerScore, std::uint64_t rivalsSeed) {
    if (!m_elements.empty() || maxFakePlayer < 1) return;
    // One rival is drawn for each place, the player's included. That one's name goes unused, but
    // its lead still sets the score of the row above the player.
    const std::vector<Rival> rivals = DrawRivals(rivalsSeed);
    // The points between the last place and this one. With ten places, place 8 has two rows below
    // it, so the first two leads are added.
    const auto leadsBelow = [&](int place) {
        const auto below = rivals | std::views::take(maxFakePlayer - place) | std::views::transform(&Rival::lead);
        return std::accumulate(below.begin(), below.end(), 0);
    };
    // Too few points to stand above that many rivals without a score below 0 put the player lower.
    int playerPlace = std::clamp(playerOrder, 1, maxFakePlayer);
    while (playerPlace < maxFakePlayer && leadsBelow(playerPlace) > playerScore) ++playerPlace;
    // Say the player has 5 points and wants place 8 of ten, with leads of 3 and 5 below. Their sum
    // of 8 is too much, so the place becomes 9, with 3 below. The last place then starts at 2, the
    // player gets 2 + 3 = 5, and place 8 gets 10.
    fakePointStart = std::max(playerScore - leadsBelow(playerPlace), 0);

    int score = fakePointStart;
    for (int place = maxFakePlayer; place >= 1; --place) {
        const Rival& rival = rivals[maxFakePlayer - place];
        if (place == playerPlace) {
            AddRow(leaderBoardItemPlayerTemplate).Show(place, score, playerXpUpDown);
        } else {
            const LeaderBoardItemElement& opponent = AddRow(leaderBoardItemElementTemplate);
            opponent.name->SetText(rival.name);
            opponent.Show(place, score, rival.isRising);
        }
        score += rival.lead;
    }
    // With a spacing of 10, place 4 gives -215 and place 5 gives -205: a lower place lifts the
    // rows.
    const float height = elementsRoot->Spacing() * (static_cast<float>(playerPlace) - kPlaceAtOrigin);
    elementsRoot->Object().SetLocalPosition({0, height, 0});
}

// The draws depend on the seed and the name list but not on the player's place or score. Changing
// their order or number gives another board for the same seed.
std::vector<SimulatedBoard::Rival> SimulatedBoard::DrawRivals(std::uint64_t seed) const {
    engine::RandomStream draws(seed);
    std::vector<std::string> names = randNames;
    // Shuffled, so that no name comes twice while the list lasts.
    for (int last = static_cast<int>(names.size()) - 1; last > 0; --last) {
        std::swap(names[last], names[draws.Range(0, last + 1)]);
    }
    std::vector<Rival> rivals(maxFakePlayer);
    for (std::size_t index = 0; index < rivals.size(); ++index) {
        // With 10 names the eleventh row takes the first name again. An empty list leaves names
        // blank and must skip the division by its size.
        if (!names.empty()) rivals[index].name = names[index % names.size()];
        rivals[index].lead = draws.Range(kLeastLead, kGreatestLead + 1);
        rivals[index].isRising = draws.Range(0, 2) == 1;
    }
    return rivals;
}

LeaderBoardItemElement& SimulatedBoard::AddRow(const Template& row) {
    SceneObject& object = engine::Instantiate(row, elementsRoot->Object());
    // The row isn't in the list yet, so the first stands at 0, the second at 175.
    engine::RectTransform::Of(object).SetAnchoredPosition({0, kRowPitch * static_cast<float>(m_elements.size())});
    return *m_elements.emplace_back(object.GetComponent<LeaderBoardItemElement>());
}

// All fades start together and differ in length: 0.1 seconds for the last place, 0.6 for the next,
// then 1.1. They start from the current alpha, so `Hide` has to come first for rows that are
// visible.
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
        // A fade still running would raise the alpha again after it is set to 0.
        engine::Tweens::Kill(group);
        group.SetAlpha(0);
    }
}

void SimulatedBoard::DestroyBoard() {
    for (const Ref<LeaderBoardItemElement> row : m_elements) engine::Destroy(row->Object());
    m_elements.clear();
}

}  // namespace Views
