#pragma once

#include "game/flow/feedback/HitObjectType.h"
#include "game/flow/utilities/SingletonBehaviour.h"

#include <map>

namespace engine {
class AudioClip;
}

namespace game {

/// The sounds and effects that a hit on each kind of object may pick from: one from each table that has the kind, in
/// the tables' order, or else the fallbacks.
class HitObjectManager : public Utilities::SingletonBehaviour<HitObjectManager> {
public:
    std::vector<std::map<HitObjectType, Asset<engine::AudioClip>>> hitSound;
    std::vector<Asset<engine::AudioClip>> dummyClip;
    /// The effects of `Explosion` are, in order: the blast, the blast on a person and two kinds of debris.
    std::vector<std::map<HitObjectType, Template>> hitFx;
    std::vector<Template> dummyFx;

    static void Describe(engine::Fields<HitObjectManager>& fields);

    std::vector<Asset<engine::AudioClip>> ObjectTypeSoundSelect(HitObjectType type) const;
    std::vector<Template> ObjectTypeFx(HitObjectType type) const;
};

}  // namespace game
