/*
 * Adds the UI to the state and lets `tap` click a button by its name. Both use ReachableButtons,
 * so a listed name can be tapped for as long as the button stays within reach.
 */
#include "tools/drive/Commands.h"
#include "tools/drive/StateFields.h"
#include "tools/drive/UiSurvey.h"

namespace drive {
namespace {

using engine::RoundToInt;
using engine::Value;
using engine::ValueList;

Value ToList(const std::vector<std::string>& texts) {
    return ValueList(texts.begin(), texts.end());
}

Value ListButtons() {
    ValueList list;
    for (const auto& [name, area] : ReachableButtons()) {
        // Listed positions are centers in a screenshot's pixels, the same that `down` and `move`
        // take. The size needs no flip.
        const engine::Vec2 center = Driver::FlipY(area.Center());
        list.emplace_back(engine::ValueMap{{"name", name},
                                           {"x", RoundToInt(center.x)},
                                           {"y", RoundToInt(center.y)},
                                           {"w", RoundToInt(area.width)},
                                           {"h", RoundToInt(area.height)}});
    }
    return list;
}

void Tap(Driver& driver, const std::string& name) {
    const std::vector<ReachableButton> buttons = ReachableButtons();
    // The whole name must match, so a later namesake is tapped with its number, as in Map/item[1].
    const auto button = std::ranges::find(buttons, name, &ReachableButton::name);
    if (button == buttons.end()) throw CommandError("no button within reach: " + name);
    // The area is in the engine's pixels already, so the center goes in unflipped. It was read
    // before the press, whose frame may move the button.
    driver.PointerDown(button->area.Center());
    driver.PointerUp();
}

}  // namespace

std::vector<StateField> UiStateFields() {
    return {
        {"screens", [] { return ToList(OpenScreens()); }},
        {"buttons", ListButtons},
        {"texts", [] { return ToList(VisibleTexts()); }},
    };
}

void AddUiCommands(Driver& driver) {
    driver.AddAction("tap", [&](Arguments& arguments) { Tap(driver, arguments.Rest("SCREEN/BUTTON")); });
}

}  // namespace drive
