#include "tools/drive/UiSurvey.h"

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

constexpr std::string_view kScreens[] = {
    "TopBar",  "StartMenu",  "Victory",  "Defeat",      "Shop",        "LootBox", "LeaderBoard",
    "Mission", "RocketLuck", "Settings", "MapSettings", "DailyReward", "RateUs",  "CrossPromo",
    "Splash",  "Map",        "Consent",  "Privacy",     "Update",      "Ad",
};

/// Views whose class is not named after their screen.
constexpr std::pair<std::string_view, std::string_view> kOtherViews[] = {
    {"DetailedConsentView", "Consent"},
    {"PrivacyPolicyView", "Privacy"},
    {"UpdateRequiredPopup", "Update"},
};

bool IsScreen(std::string_view name) {
    return std::ranges::find(kScreens, name) != std::end(kScreens);
}

std::optional<std::string_view> ScreenOfClass(std::string_view name) {
    for (const auto& [view, screen] : kOtherViews) {
        if (name == view) return screen;
    }
    for (const std::string_view ending : {"View", "ViewModel"}) {
        if (!name.ends_with(ending)) continue;
        if (const auto stem = name.substr(0, name.size() - ending.size()); IsScreen(stem)) return stem;
    }
    return std::nullopt;
}

/// The screen of the nearest view above the object, or else the name of its canvas.
std::string ScreenOf(SceneObject& object) {
    for (Ref<SceneObject> above = object; above; above = above->Parent()) {
        for (const Component* component : above->Components()) {
            if (const auto screen = ScreenOfClass(component->Type().name)) return std::string(*screen);
        }
    }
    return object.GetComponentInParent<engine::Canvas>()->Object().Name();
}

std::optional<std::string> FieldReferringTo(const SceneObject& button, const Component& holder) {
    const void* fields = dynamic_cast<const void*>(&holder);
    for (const engine::Field& field : holder.Type().schema().Fields()) {
        const auto isHeld = [&](const engine::Entity* entity) { return field.RefersTo(fields, entity->Id()); };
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
            if (field && ScreenOfClass(holder->Type().name)) return *field;
            if (!nearest && above.Get() != &button) nearest = field;
        }
    }
    return nearest.value_or(button.Name());
}

Rect WholeScreen() {
    return Rect::FromCorners({0, 0}, engine::Screen::Size());
}

bool Overlaps(Rect a, Rect b) {
    return glm::all(glm::lessThan(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max())));
}

bool IsSeen(const Element& element, const engine::Graphic* graphic) {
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
        std::string screen = ScreenOf(*element.object);
        if (IsScreen(screen) && std::ranges::count(screens, screen) == 0) screens.push_back(std::move(screen));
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
        std::string name = ScreenOf(object) + "/" + FieldOf(object);
        if (const int earlier = namesakes[name]++; earlier > 0) name += engine::Format("[{0}]", earlier);
        const Rect area = engine::LocalToScreen(object, element.rect);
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
        if (IsSeen(element, text) && !text->PlainText().empty()) texts.push_back(text->PlainText());
    });
    return texts;
}

}  // namespace drive
