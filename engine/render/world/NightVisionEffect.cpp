/*
 * Enters each effect in a shared EnabledList when it is enabled and takes it out when it is
 * disabled. Active reports just the first entry, so further enabled effects do not add up.
 */
#include "engine/render/world/NightVisionEffect.h"

#include "engine/render/EnabledList.h"

namespace engine {

void NightVisionEffect::Describe(Fields<NightVisionEffect>& fields) {
    fields.Add("color", &NightVisionEffect::color);
    fields.Add("gain", &NightVisionEffect::gain);
    fields.Add("grain", &NightVisionEffect::grain);
    fields.Add("vignette", &NightVisionEffect::vignette);
}

const NightVisionEffect* NightVisionEffect::Active() {
    return EnabledList<NightVisionEffect>::First();
}

void NightVisionEffect::OnEnable() {
    EnabledList<NightVisionEffect>::Add(this);
}

void NightVisionEffect::OnDisable() {
    EnabledList<NightVisionEffect>::Remove(this);
}

}  // namespace engine
