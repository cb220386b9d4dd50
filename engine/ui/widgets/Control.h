#pragma once

#include "engine/ui/pointer/PointerTarget.h"

namespace engine {

/// A widget that can be switched off.
class Control : public Component, public virtual PointerTarget {
public:
    static void Describe(Fields<Control>& fields);

    bool IsInteractable() const override { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }

private:
    bool m_interactable = true;
};

}  // namespace engine
