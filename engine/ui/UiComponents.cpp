/*
 * Enters the UI toolkit's component types into the registry; `RectTransform` is the one entered
 * under a given name, "Rect", instead of by type alone.
 */
#include "engine/ui/UiComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Ui.h"
#include "engine/ui/widgets/PressEffect.h"

namespace engine {

void RegisterUiComponents(ComponentRegistry& registry) {
    registry.AddAs<RectTransform>("Rect");
    registry.Add<Canvas, CanvasGroup, Clipper, HorizontalLayout, VerticalLayout, GridLayout>();
    registry.Add<Image, RawImage, Text, MarkdownView>();
    registry.Add<Blocker, Button, PressEffect, Toggle, Slider, TextInput, ScrollView, Carousel>();
}

}  // namespace engine
