#pragma once

#include "engine/render/drawables/Renderer.h"
#include "engine/render/model/Model.h"

namespace engine {

/// Draws a model at its object's pose.
class MeshRenderer : public Renderer {
public:
    Asset<Model> model;

    /// Besides the fields here, "colors" replaces named colours of the model: {"team": "enemyRed"}.
    static void Describe(Fields<MeshRenderer>& fields);

    /// The model in this renderer's colours; null when there is none.
    const Model* ShownModel();
    void SetColors(ColorNames colors);
    /// Where it is drawn, in the world.
    virtual Bounds WorldBounds();

    void Draw(DrawList& list) override;

protected:
    void Awake() override { ShownModel(); }

private:
    ColorNames m_colors;
    Asset<Model> m_recoloredFrom;
    Asset<Model> m_recolored;
};

}  // namespace engine
