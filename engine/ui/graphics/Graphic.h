#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

class Painter;

/// What draws an element's rectangle. It lets the pointer through: see `Blocker`.
class Graphic : public Component {
public:
    static void Describe(Fields<Graphic>& fields);

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    void SetAlpha(float alpha) { m_color.a = alpha; }

    virtual void Draw(Painter& painter, Rect rect) const = 0;

private:
    Color m_color;
};

}  // namespace engine
