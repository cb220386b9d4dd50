/*
 * Ties the waypoints of a path to the events the player's path mover holds. Awake just registers
 * the component with the PlayerController; the work waits for ManageWaypoint, which needs
 * playerPath to be set by then and rebuilds the lists on each call.
 */
#include "game/enemies/covers/WPBehaviour.h"

#include "engine/path/PathMover.h"
#include "game/combat/avatar/Cover.h"
#include "game/combat/avatar/PlayerController.h"

namespace game {

void WPBehaviour::Describe(engine::Fields<WPBehaviour>& fields) {
    fields.Add("CoverTemplateList", &WPBehaviour::CoverTemplateList);
}

void WPBehaviour::Awake() {
    PlayerController::Instance()->playerWaypoint = this;
}

void WPBehaviour::ManageWaypoint() {
    engine::PathMover& mover = *PlayerController::Instance()->playerPath;
    const auto path = GetComponent<engine::WaypointPath>();
    m_unusedTemplates = CoverTemplateList;
    coverIniList.clear();
    mover.events.clear();

    for (std::size_t id = 0; const Ref<SceneObject> waypoint : path->Waypoints()) CreateCover(*waypoint, id++);
    // Handed over last, when the events for its waypoints are already in place.
    mover.SetPath(path);
}

void WPBehaviour::CreateCover(SceneObject& waypoint, std::size_t wp_id) {
    if (!m_unusedTemplates.empty()) {
        const auto picked = m_unusedTemplates.begin() + Random::Range(0, static_cast<int>(m_unusedTemplates.size()));
        (*picked)->createPos = waypoint;
        m_unusedTemplates.erase(picked);
    }

    if (const Ref<Cover> cover = waypoint.GetComponent<Cover>()) {
        coverIniList.push_back(cover);
        EventsAdd(*cover, wp_id);
    } else {
        engine::Log::Error("No cover on the waypoint " + waypoint.Path());
    }
}

void WPBehaviour::EventsAdd(const Cover& cover, std::size_t id) {
    std::vector<engine::EventList>& events = PlayerController::Instance()->playerPath->events;
    // Sized by index, so a waypoint without a cover doesn't shift later ones: covers at 0 and 2
    // give three entries, with entry 1 left empty.
    events.resize(std::max(events.size(), id + 1));
    events[id] = cover.eventCover;
}

}  // namespace game
