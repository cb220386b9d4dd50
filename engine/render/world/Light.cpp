/*
 * Keeps each light in a shared EnabledList from OnEnable until OnDisable, and All hands out a view
 * of that list, not a copy, for the renderer to choose from.
 */
#include "engine/render/world/Light.h"

#include "engine/render/EnabledList.h"

namespace engine {

void Light::Describe(Fields<Light>& fields) {
    fields.Add("type", &Light::type);
    fields.Add("color", &Light::color);
    fields.Add("intensity", &Light::intensity);
    fields.Add("range", &Light::range);
    fields.Add("spotAngle", &Light::spotAngle);
    fields.Add("shadowDistance", &Light::shadowDistance);
}

std::span<Light* const> Light::All() {
    return EnabledList<Light>::All();
}

void Light::OnEnable() {
    EnabledList<Light>::Add(this);
}

void Light::OnDisable() {
    EnabledList<Light>::Remove(this);
}

}  // namespace engine
