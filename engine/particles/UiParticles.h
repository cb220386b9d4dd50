#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace engine {

class ParticleSystem;

/// Shows the quads of its object's `ParticleSystem` as an element of a canvas, in canvas units around the element's
/// centre. Cameras no longer see them.
class UiParticles : public Graphic {
public:
    void Draw(Painter& painter, Rect rect) const override;

private:
    void Awake() override;

    Ref<ParticleSystem> m_system;
};

}  // namespace engine
