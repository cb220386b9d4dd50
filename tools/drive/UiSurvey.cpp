/*
 * Walks the elements on the screen to find the open screens, the buttons that a click would reach
 * and the texts in sight. Buttons are named SCREEN/FIELD. The screen comes from the class of a
 * view above the button, or else from its canvas, and the field from a component that refers to
 * the button. Nothing is kept between calls, so each survey shows the scene as it is at that
 * moment.
 */
#include "tools/drive/UiSurvey.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Screen.h"
#include "engine/ui/Ui.h"
#include "engine/ui/layout/Elements.h"

#include <map>

namespace drive {
namespace {

using engine::Component;
using engine::Element;
using engine::Rect;
using engine::Ref;
using engine::SceneObject;

/// Screens that no view-model names: canvases of their own, and views without a model.
constexpr std::string_view kOtherScreens[] = {"Splash", "Map", "Consent", "Privacy", "Update", "Ad"};

/// Views whose class is not named after their screen.
constexpr std::pair<std::string_view, std::string_view> kOtherViews[] = {
    {"DetailedConsentView", "Consent"},
    {"PrivacyPolicyView", "Privacy"},
    {"UpdateRequiredPopup", "Update"},
};

// Cuts the ending off, so "MapView" without "View" gives "Map". The result points into `name` and
// must not outlive its characters.
std::optional<std::string_view> Stem(std::string_view name, std::string_view ending) {
    if (!name.ends_with(ending)) return std::nullopt;
    return name.substr(0, name.size() - ending.size());
}

/// A view-model names its screen, after itself without "ViewModel"; so does its view.
std::optional<std::string> ScreenOfClass(const Component& component) {
    const std::string_view name = component.Type().name;
    // The exceptions go first, since their names lead elsewhere: DetailedConsentView would leave
    // the stem "DetailedConsent", and UpdateRequiredPopup has neither ending.
    for (const auto& [view, screen] : kOtherViews) {
        if (name == view) return std::string(screen);
    }
    if (const auto stem = Stem(name, "ViewModel")) return std::string(*stem);
    const auto stem = Stem(name, "View");
    if (!stem) return std::nullopt;
    // Ending in "View" is not enough. The stem must be a listed screen or have a registered
    // view-model, so that a view for a mere part of a screen is not taken for a screen.
    const bool isScreen = std::ranges::find(kOtherScreens, *stem) != std::end(kOtherScreens) ||
                          engine::ComponentRegistry::Instance().Find(std::string(*stem) + "ViewModel");
    return isScreen ? std::optional<std::string>(*stem) : std::nullopt;
}

bool IsScreen(std::string_view name) {
    return std::ranges::find(kOtherScreens, name) != std::end(kOtherScreens);
}

// isScreen is false when the name is just that of an unlisted canvas. OpenScreens drops such an
// owner, while ReachableButtons still puts its name before the button's.
struct Owner {
    std::string screen;
    bool isScreen;
};

/// The screen of the nearest view above the object, or else the name of its canvas.
Owner OwnerOf(SceneObject& object) {
    // The climb starts at the object itself, so a view on that very object counts.
    for (Ref<SceneObject> above = object; above; above = above->Parent()) {
        for (const Component* component : above->Components()) {
            if (auto screen = ScreenOfClass(*component)) return {std::move(*screen), true};
        }
    }
    // Reached when no view was found on the way up; the object must then have a canvas at or above
    // it.
    std::string canvas = object.GetComponentInParent<engine::Canvas>()->Object().Name();
    const bool isScreen = IsScreen(canvas);
    return {std::move(canvas), isScreen};
}

std::optional<std::string> FieldReferringTo(const SceneObject& button, const Component& holder) {
    // Casting to a void pointer gives the start of the complete object, whatever base class the
    // reference has. The fields are looked up from there.
    const void* fields = dynamic_cast<const void*>(&holder);
    for (const engine::Field& field : holder.Type().schema().Fields()) {
        const auto isHeld = [&](const engine::Entity* entity) { return field.RefersTo(fields, entity->Id()); };
        // A field may refer to the button's object or to one of the components on it.
        if (isHeld(&button) || std::ranges::any_of(button.Components(), isHeld)) return field.Name();
    }
    return std::nullopt;
}

/// A screen's own view has the last word, and then the nearest component that holds the button.
std::string FieldOf(SceneObject& button) {
    std::optional<std::string> nearest;
    for (Ref<SceneObject> above = button; above; above = above->Parent()) {
        for (const Component* holder : above->Components()) {
            const std::optional<std::string> field = FieldReferringTo(button, *holder);
            // Returns at once, even if a nearer component was noted before. When a row holds the
            // button as `item` and the screen's view holds it as `next`, the name is `next`.
            if (field && ScreenOfClass(*holder)) return *field;
            // The button's own components are met first and would win over a holder further up, so
            // they are passed over here.
            if (!nearest && above.Get() != &button) nearest = field;
        }
    }
    // A button that no field refers to goes by the name of its object.
    return nearest.value_or(button.Name());
}

Rect WholeScreen() {
    return Rect::FromCorners({0, 0}, engine::Screen::Size());
}

bool Overlaps(Rect a, Rect b) {
    // The comparison is strict, so areas that only share an edge do not overlap: 0 to 10 and 10 to
    // 20 give 10 < 10. An area without width or height overlaps nothing.
    return glm::all(glm::lessThan(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max())));
}

bool IsSeen(const Element& element, const engine::Graphic* graphic) {
    // The two alphas are multiplied, so either one at 0 hides the element.
    if (!graphic || !graphic->IsEnabled() || element.alpha * graphic->GetColor().a <= 0) return false;
    const Rect area = engine::LocalToScreen(*element.object, element.rect);
    return Overlaps(area, WholeScreen()) && (!element.clip || Overlaps(area, *element.clip));
}

bool IsButton(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const Component* component) {
        const auto* handler = dynamic_cast<const engine::ClickHandler*>(component);
        return handler && component->IsEnabled() && handler->IsButton();
    });
}

}  // namespace

std::vector<std::string> OpenScreens() {
    std::vector<std::string> screens;
    engine::VisitScreenElements([&](const Element& element) {
        if (!IsSeen(element, element.object->FindComponent<engine::Graphic>())) return;
        Owner owner = OwnerOf(*element.object);
        // Many elements share a screen; it is listed once, at the place of its first visible
        // element.
        if (owner.isScreen && std::ranges::count(screens, owner.screen) == 0)
            screens.push_back(std::move(owner.screen));
    });
    return screens;
}

std::vector<ReachableButton> ReachableButtons() {
    std::vector<ReachableButton> buttons;
    // Covered buttons count too, so that a row keeps its name when those before it scroll away.
    std::map<std::string, int> namesakes;
    engine::VisitScreenElements([&](const Element& element) {
        SceneObject& object = *element.object;
        if (!IsButton(object)) return;
        std::string name = OwnerOf(object).screen + "/" + FieldOf(object);
        // The increment returns how many came before: the first is Map/item, the second
        // Map/item[1]. The count must go up before the test of reach below.
        if (const int earlier = namesakes[name]++; earlier > 0) name += engine::Format("[{0}]", earlier);
        const Rect area = engine::LocalToScreen(object, element.rect);
        // Within reach means that the center is on the screen and a click there goes to this very
        // object. A button whose center is covered by another click target is left out, even if
        // its edges show.
        if (WholeScreen().Contains(area.Center()) && engine::Pointer::ClickTargetAt(area.Center()).Get() == &object) {
            buttons.push_back({std::move(name), area});
        }
    });
    return buttons;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    engine::VisitScreenElements([&](const Element& element) {
        const auto* text = element.object->FindComponent<engine::Text>();
        // IsSeen refuses a null pointer, so it has to come before the text is used.
        if (IsSeen(element, text) && !text->PlainText().empty()) texts.push_back(text->PlainText());
    });
    return texts;
}

}  // namespace drive
