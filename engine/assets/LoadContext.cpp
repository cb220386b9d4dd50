/*
 * Builds the text of an error's place by recursing outward through the enclosing contexts.
 */
#include "engine/assets/LoadContext.h"

#include "engine/core/Format.h"

namespace engine {

std::string LoadContext::Place() const {
    if (!m_outer) return std::string(m_name);
    if (m_index >= 0) return Format("{0}[{1}]", m_outer->Place(), m_index);
    // Gives, for example, "gate.json: calls[2].with", with the colon after the outermost name.
    return Format("{0}{1}{2}", m_outer->Place(), m_outer->m_outer ? "." : ": ", m_name);
}

void LoadContext::Fail(std::string_view problem) const {
    throw AssetError(Format("{0}: {1}", Place(), problem));
}

}  // namespace engine
