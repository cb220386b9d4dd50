#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Fades or locks its object and everything below it.
class CanvasGroup : public Component {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = Clamp01(alpha); }
    /// When off, the elements still stop the pointer but do not answer it.
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    /// When off, the pointer passes through the elements. The alpha has no say in this.
    bool BlocksPointer() const { return m_blocksPointer; }
    void SetBlocksPointer(bool blocks) { m_blocksPointer = blocks; }

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocksPointer = true;
};

/// Hides from the eye and the pointer whatever of its children lies outside its rectangle.
class Clipper : public Component {};

}  // namespace engine
