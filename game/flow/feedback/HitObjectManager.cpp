/*
 * Lists the sounds or effects that suit a kind of hit object by handing the matching tables and
 * their fallback list to one shared helper; picking one of them is left to the caller.
 */
#include "game/flow/feedback/HitObjectManager.h"

#include "engine/audio/AudioClip.h"
#include "game/flow/utilities/ListExtensions.h"

namespace game {

void HitObjectManager::Describe(engine::Fields<HitObjectManager>& fields) {
    fields.Add("hitSound", &HitObjectManager::hitSound);
    fields.Add("dummyClip", &HitObjectManager::dummyClip);
    fields.Add("hitFx", &HitObjectManager::hitFx);
    fields.Add("dummyFx", &HitObjectManager::dummyFx);
}

std::vector<Asset<engine::AudioClip>> HitObjectManager::ObjectTypeSoundSelect(HitObjectType type) const {
    return ListExtensions::Candidates(hitSound, type, dummyClip);
}

std::vector<Template> HitObjectManager::ObjectTypeFx(HitObjectType type) const {
    return ListExtensions::Candidates(hitFx, type, dummyFx);
}

}  // namespace game
