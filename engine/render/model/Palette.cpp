/*
 * Turns the text of a colour into a colour by following names from one to the next; `ForIncluded`
 * starts an included model without the includer's own names, so it sees just forced and shared
 * colours until `With` adds its own.
 */
#include "engine/render/model/Palette.h"

namespace engine {
namespace {

constexpr int kLongestChainOfNames = 16;

}  // namespace

Palette Palette::With(const ColorNames& names) const {
    Palette palette = *this;
    for (const auto& [name, text] : names) palette.m_own[name] = text;
    return palette;
}

Palette Palette::ForIncluded(const ColorNames& replacements, const LoadContext& context) const {
    Palette palette;
    palette.m_forced = m_forced;
    // Resolved here, while the includer's names are still in reach; a replacement overrides a
    // colour forced from further out.
    for (const auto& [name, text] : replacements) palette.m_forced[name] = Resolve(text, context);
    return palette;
}

Color Palette::Resolve(std::string_view text, const LoadContext& context, int depth) const {
    const std::string name(text);
    if (depth > kLongestChainOfNames) context.Fail("the colour \"" + name + "\" is defined by itself");

    // The last star is split off first, so "red*0.5*2" scales red by 0.5 and then by 2.
    if (const std::size_t star = text.rfind('*'); star != std::string_view::npos) {
        const std::optional<float> factor = ParseNumber<float>(text.substr(star + 1));
        if (!factor) context.Fail("expected a number after the * of \"" + name + "\"");
        return Brightened(Resolve(text.substr(0, star), context, depth + 1), *factor);
    }
    if (const std::optional<Color> color = Color::Parse(text)) return *color;
    if (m_forced.contains(name)) return m_forced.at(name);
    if (m_own.contains(name)) return Resolve(m_own.at(name), context, depth + 1);

    const Asset<ColorNames> shared = Assets::Find<ColorNames>("Config/Palette");
    if (!shared || !shared->contains(name)) context.Fail("no such colour: \"" + name + "\"");
    return Resolve(shared->at(name), context, depth + 1);
}

}  // namespace engine
