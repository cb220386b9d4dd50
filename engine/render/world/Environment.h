#pragma once

#include "engine/assets/Assets.h"
#include "engine/render/world/Sky.h"
#include "engine/scene/Component.h"

namespace engine {

/// The sky and the ambient light. As a component it sets both when it is enabled; they stay until set again.
class Environment : public Component {
public:
    static void Describe(Fields<Environment>& fields);

    /// A clear day until one is set.
    static const Sky& CurrentSky();
    static void SetSky(Asset<Sky> sky);
    /// Multiplies the light that the sky gives; white at first.
    static Color AmbientLight();
    static void SetAmbientLight(Color color);

protected:
    void OnEnable() override;

private:
    Asset<Sky> m_sky;
    Color m_ambientLight;
};

}  // namespace engine
