#pragma once

#include "engine/Engine.h"

#include <vector>

namespace game {

class Cover;

/// Turns the path on its object into the avatar's walk: reaching a waypoint raises the event of that waypoint's cover.
class WPBehaviour : public engine::Component {
public:
    /// Each waypoint is noted in one of these, drawn at random, for as long as they last.
    std::vector<Ref<Cover>> CoverTemplateList;
    /// The waypoints' own covers, in order.
    std::vector<Ref<Cover>> coverIniList;

    static void Describe(engine::Fields<WPBehaviour>& fields);

    /// Binds the covers to the avatar's path mover and starts it walking.
    void ManageWaypoint();

protected:
    void Awake() override;

private:
    void CreateCover(SceneObject& waypoint, std::size_t wp_id);
    static void EventsAdd(const Cover& cover, std::size_t id);

    std::vector<Ref<Cover>> m_unusedTemplates;
};

}  // namespace game
