/*
 * Gathers what the levels use between them and then demands that none of the listed kinds goes
 * unmet. Each tree is reduced to sets of names while it still exists, so nothing kept here points
 * into a scene that is destroyed later. Require reads those sets and belongs after the last file
 * has been noted, since a level noted later would not count. Enum values of several types share
 * one set as text, so the same helper must write both the noted and the wanted form.
 */
#include "tools/check/Coverage.h"

#include "game/combat/avatar/Cover.h"
#include "game/combat/receivers/AsBulletHiter.h"
#include "game/enemies/waves/EnemySpawner.h"
#include "game/flow/levels/LevelBehaviour.h"
#include "tools/check/Rules.h"

namespace check {
namespace {

using game::Cover;
using Move = Cover::AnimationType;
using TimeOfDay = Behaviours::LevelBehaviour::LevelTypes;

/// The folders whose every template some level must use.
constexpr std::array kKinds{"Templates/Soldiers", "Templates/Spawners", "Templates/Vehicles",
                            "Templates/Aircraft", "Templates/Hazards",  "Templates/Covers"};
/// The passing moves of each sort, of which a level must use at least one.
const std::map<std::string_view, std::set<Move>> kMoveSorts{
    {"jump",
     {Move::Jump, Move::JumpForward, Move::JumpOver, Move::ArtJump, Move::Backflip, Move::LeapOfFaith,
      Move::FrontTwistFlip}},
    {"climb",
     {Move::ClimbingToTop, Move::ClimbingUpWall, Move::ClimbingDownWall, Move::ClimbingDown,
      Move::StartClimbingLadder}},
    {"crawl", {Move::ProneWalk}},
};

// The type name goes in front so that equally named values of different enums stay apart in
// m_cases.
template <class E>
std::string Case(E value) {
    return Format("{0} {1}", engine::TypeName<E>(), engine::EnumName(value));
}

std::set<std::string> Receivers(SceneObject& root) {
    std::set<std::string> names;
    for (const auto receiver : AllUnder<game::AsBulletHiter>(root)) names.emplace(receiver->Type().name);
    return names;
}

}  // namespace

void Coverage::NoteLevel(SceneObject& level, const std::set<std::string>& templates) {
    m_templates.insert(templates.begin(), templates.end());
    for (const auto component : AllUnder<engine::Component>(level)) m_components.emplace(component->Type().name);
    m_receivers.merge(Receivers(level));
    for (const auto spawner : AllUnder<game::EnemySpawner>(level)) m_cases.insert(Case(spawner->_cameraFollowType));
    for (const auto root : AllUnder<Behaviours::LevelBehaviour>(level)) m_cases.insert(Case(root->LevelTimeType));
    for (const auto cover : AllUnder<Cover>(level)) {
        m_cases.insert(Case(cover->AimAnimationType));
        // Either field can supply the move that a sort in kMoveSorts asks for.
        for (const Move move : {cover->IntermediateAnimation, cover->StartAnimaton}) m_cases.insert(Case(move));
    }
}

void Coverage::NoteOther(const std::string& path, SceneObject& root) {
    // Kept by file and not merged, because these receivers count as used only if some level names
    // the file, which is settled once all levels are noted.
    m_receiversOf[path] = Receivers(root);
}

void Coverage::Require(Report& report) const {
    report.BeginFile("Templates/Game/Managers");
    for (const char* folder : kKinds) {
        for (const std::string& path : engine::Assets::List(folder)) {
            // The search starts behind the folder's own slash. "Templates/Covers" has 16
            // characters, so it starts at 17: "Templates/Covers/Low" has no further slash and must
            // be used, while "Templates/Covers/Parts/Low" is a part and is excused.
            const bool isPart = path.find('/', std::string_view(folder).size() + 1) != std::string::npos;
            report.Require(isPart || m_templates.contains(path), "the levels never use " + path);
        }
    }
    std::set<std::string> used = m_receivers;
    std::set<std::string> all;
    for (const auto& [path, receivers] : m_receiversOf) {
        // A template's receivers count once a level names it, directly or through another
        // template.
        if (m_templates.contains(path)) used.insert(receivers.begin(), receivers.end());
        all.insert(receivers.begin(), receivers.end());
    }
    for (const std::string& receiver : all) {
        report.Require(used.contains(receiver), "the levels never use the receiver " + receiver);
    }
    for (const char* root : {"Level", "BonusLevel"}) {
        report.Require(m_components.contains(root), Format("no level has {0} on its root", root));
    }
    std::vector<std::string> cases;
    for (const auto follow : engine::EnumValues<game::EnemySpawner::CameraFollowType>()) cases.push_back(Case(follow));
    for (const auto time : {TimeOfDay::Day, TimeOfDay::Night, TimeOfDay::NightVision}) cases.push_back(Case(time));
    for (const auto aim : {Cover::AimType::StandAim, Cover::AimType::CrouchAim, Cover::AimType::CrawlAim})
        cases.push_back(Case(aim));
    for (const std::string& wanted : cases) report.Require(m_cases.contains(wanted), "the levels never use " + wanted);
    for (const auto& [sort, moves] : kMoveSorts) {
        // One move of the sort is enough, in any level: a single Backflip meets "jump".
        report.Require(std::ranges::any_of(moves, [this](Move move) { return m_cases.contains(Case(move)); }),
                       Format("no level has a {0} on its path", sort));
    }
}

}  // namespace check
