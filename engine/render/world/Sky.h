#pragma once

#include "engine/assets/Describe.h"

namespace engine {

/// A sky and the light and haze that come with it.
struct Sky {
    Color top = Color::Hex(0x4FA8E8);
    /// Also the colour of the fog.
    Color horizon = Color::Hex(0xFCE9C8);

    int clouds = 26;
    Color cloudColor;
    Color cloudShade = Color::Hex(0xD5E2F2);
    int stars = 0;
    /// The disc that stands where the sun shines from, and its width in degrees.
    Color discColor = Color::Hex(0xFFF8DC);
    float discSize = 6;

    /// Multiplies the sun's own colour: blue makes moonlight of it.
    Color sunTint = Color::Hex(0xFFEBB3);
    /// What falls on surfaces that face up and down, at full ambient light.
    Color skyLight = Color::Hex(0xA3ADD1);
    Color groundLight = Color::Hex(0xBBA89B);
    /// Light that remains whatever the ambient light, so that the darkest night can be played.
    Color glow = kBlack;

    float fogStart = 50;
    float fogEnd = 420;

    static void Describe(Fields<Sky>& fields);

    bool operator==(const Sky&) const = default;
};

}  // namespace engine
