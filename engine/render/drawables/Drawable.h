#pragma once

#include "engine/scene/Component.h"

namespace engine {

class DrawList;

/// A component that cameras see while it is enabled. One that overrides `OnEnable` or `OnDisable` calls these too.
class Drawable : public Component {
public:
    /// Every enabled one, oldest first.
    static std::span<Drawable* const> All();

    /// Adds what it looks like now. Called for each camera whose mask holds its layer, and only in frames that are
    /// drawn, so it must change nothing that the game depends on.
    virtual void Draw(DrawList& list) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
