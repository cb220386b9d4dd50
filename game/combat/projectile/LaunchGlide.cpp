#include "game/combat/projectile/LaunchGlide.h"

namespace game {

void LaunchGlide::Begin(Vec3 from, const std::vector<Ref<SceneObject>>& parts, float seconds) {
    m_offset = from - Object().Position();
    m_seconds = seconds;
    m_elapsed = 0;
    m_parts.clear();
    for (const Ref<SceneObject> part : parts) {
        if (part) m_parts.push_back({part, part->LocalPosition()});
    }
    Place(1);
}

void LaunchGlide::LateUpdate() {
    m_elapsed += Time::Delta();
    const float left = m_seconds > 0 ? std::max(0.0f, 1 - m_elapsed / m_seconds) : 0;
    // Quick at first and gentle as it joins, so that it is seen to come out of the launcher and settle.
    Place(left * left);
    if (left == 0) SetEnabled(false);
}

void LaunchGlide::Place(float share) const {
    for (const Part& part : m_parts) {
        if (part.object) part.object->SetPosition(Object().TransformPoint(part.resting) + m_offset * share);
    }
}

}  // namespace game
