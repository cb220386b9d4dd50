/*
 * Makes the colour an authored field, which derived graphics take over.
 */
#include "engine/ui/graphics/Graphic.h"

namespace engine {

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Add("color", &Graphic::m_color);
}

}  // namespace engine
