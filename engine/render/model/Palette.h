#pragma once

#include "engine/render/model/Model.h"

namespace engine {

/// The colours that a model may name: those forced on it from outside, then its own, then those of "Config/Palette".
class Palette {
public:
    /// Adds a model's or a group's own names.
    Palette With(const ColorNames& names) const;
    /// Forces colours, which are looked up in this palette, on another model.
    Palette ForIncluded(const ColorNames& replacements, const LoadContext& context) const;

    /// Throws `AssetError` for an unknown name.
    Color Resolve(std::string_view text, const LoadContext& context) const { return Resolve(text, context, 0); }

private:
    Color Resolve(std::string_view text, const LoadContext& context, int depth) const;

    std::map<std::string, Color> m_forced;
    ColorNames m_own;
};

}  // namespace engine
