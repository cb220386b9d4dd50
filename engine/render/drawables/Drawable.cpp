/*
 * Enabling a drawable puts it in one shared list and disabling takes it out; `All` shows that
 * list.
 */
#include "engine/render/drawables/Drawable.h"

#include "engine/render/EnabledList.h"

namespace engine {

std::span<Drawable* const> Drawable::All() {
    return EnabledList<Drawable>::All();
}

void Drawable::OnEnable() {
    EnabledList<Drawable>::Add(this);
}

void Drawable::OnDisable() {
    EnabledList<Drawable>::Remove(this);
}

}  // namespace engine
