#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

enum class CanvasSpace {
    Screen,  ///< covers the screen, scaled so that the reference size fits
    World,   ///< a `RectTransform` in the world, seen through the main camera; it takes no pointer
};

/// The root of a tree of UI elements, which are drawn in the order of the hierarchy. Disabling it hides them.
class Canvas : public Component {
public:
    static void Describe(Fields<Canvas>& fields);

    bool IsOnScreen() const { return m_space == CanvasSpace::Screen; }
    /// A higher one is drawn later and takes the pointer first.
    int SortOrder() const { return m_sortOrder; }
    void SetSortOrder(int order) { m_sortOrder = order; }
    /// Whether a world canvas is drawn turned to the camera, whatever its own rotation.
    bool FacesCamera() const { return m_facesCamera; }

    /// Screen pixels per unit of a screen canvas.
    float ScaleFactor() const;
    /// The screen, in the units of a screen canvas.
    Rect ScreenArea() const;

    /// Fits the canvas to the screen and lays out its active elements.
    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CoverScreen();

    CanvasSpace m_space = CanvasSpace::Screen;
    Vec2 m_referenceSize{1080, 1920};
    int m_sortOrder = 0;
    bool m_facesCamera = true;
};

}  // namespace engine
