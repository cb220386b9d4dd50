/*
 * Names the fields of a sky for Describe's callers. A new field needs a line here too, whereas the
 * defaulted comparison, by which SkyDome notices a changed sky, covers it by itself.
 */
#include "engine/render/world/Sky.h"

namespace engine {

void Sky::Describe(Fields<Sky>& fields) {
    fields.Add("top", &Sky::top);
    fields.Add("horizon", &Sky::horizon);
    fields.Add("clouds", &Sky::clouds);
    fields.Add("cloudColor", &Sky::cloudColor);
    fields.Add("cloudShade", &Sky::cloudShade);
    fields.Add("stars", &Sky::stars);
    fields.Add("discColor", &Sky::discColor);
    fields.Add("discSize", &Sky::discSize);
    fields.Add("sunTint", &Sky::sunTint);
    fields.Add("skyLight", &Sky::skyLight);
    fields.Add("groundLight", &Sky::groundLight);
    fields.Add("glow", &Sky::glow);
    fields.Add("fogStart", &Sky::fogStart);
    fields.Add("fogEnd", &Sky::fogEnd);
}

}  // namespace engine
