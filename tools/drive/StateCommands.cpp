/*
 * Reports the game's state as named fields and waits for a field to take a wanted value. `state`
 * reads them all into one reply. `until` splits its text into a field, a value and a time limit,
 * then runs frames until Matches accepts what the field reads. Both work from the same joined list
 * of engine, game and UI fields.
 */
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "tools/drive/Commands.h"
#include "tools/drive/StateFields.h"

#include <algorithm>

namespace drive {
namespace {

using engine::Value;

// In seconds of the virtual clock, since the driver turns it into a number of frames.
constexpr float kDefaultPatience = 60;

std::vector<StateField> AllFields() {
    std::vector<StateField> all;
    for (const auto& fields : {EngineStateFields(), GameStateFields(), UiStateFields()})
        all.insert(all.end(), fields.begin(), fields.end());
    return all;
}

engine::ValueMap ReadState(Arguments&) {
    engine::ValueMap state;
    for (const StateField& field : AllFields()) state.Set(field.name, field.read());
    return state;
}

/// A list matches when one of its elements does, and a button or target by its name or kind.
bool Matches(const Value& value, const std::string& wanted) {
    // Elements are tried by this same rule, so nested lists are searched too. An empty list
    // matches nothing.
    if (value.IsList())
        return std::ranges::any_of(value.AsList(), [&](const Value& each) { return Matches(each, wanted); });
    // Plain text is compared before any parsing, so a name needs no quotes.
    if (value["name"] == Value(wanted) || value["kind"] == Value(wanted) || value == Value(wanted)) return true;
    const std::optional<Value> parsed = engine::TryParseJson(wanted);
    // Compared as floats, so that 1 and 1.0 both match a field that reads 1.
    if (parsed && parsed->IsNumber() && value.IsNumber()) return parsed->AsFloat() == value.AsFloat();
    // Covers the other JSON values, such as true or a quoted text. Text that is not JSON leaves
    // `parsed` empty, which equals no value.
    return parsed == value;
}

struct Condition {
    std::string field;
    std::string wanted;
    float seconds = kDefaultPatience;
};

/// "FIELD=VALUE [SECONDS]". A value may hold blanks; one that ends in a number then needs double quotes.
Condition ReadCondition(Arguments& arguments) {
    const std::string text = arguments.Rest("FIELD=VALUE");
    // The first sign splits the text, so the value may hold more of them: a=b=c gives the field a
    // and the value b=c.
    const std::size_t equals = text.find('=');
    if (equals == text.npos) throw CommandError("expected FIELD=VALUE");
    Condition condition{text.substr(0, equals), text.substr(equals + 1)};
    // Only what follows the last blank can be the time. scene=Map 5 waits up to 5 s for Map. In
    // texts="Level 3" the tail is 3", which is no number, so the value stays whole and Matches
    // unquotes it as JSON.
    const std::size_t blank = condition.wanted.rfind(' ');
    if (blank == text.npos) return condition;
    if (const auto seconds = engine::ParseNumber<float>(condition.wanted.substr(blank + 1))) {
        if (!std::isfinite(*seconds)) throw CommandError("expected SECONDS");
        return {condition.field, std::string(engine::Trim(condition.wanted.substr(0, blank))), *seconds};
    }
    return condition;
}

void RunUntil(Driver& driver, const Condition& condition) {
    // Kept for the whole wait, because `field` is an iterator into it.
    const std::vector<StateField> fields = AllFields();
    const auto field = std::ranges::find(fields, condition.field, &StateField::name);
    if (field == fields.end()) throw CommandError("unknown field: " + condition.field);
    if (driver.RunUntil([&] { return Matches(field->read(), condition.wanted); }, condition.seconds)) return;
    throw CommandError(
        engine::Format("{0} is still {1} after {2} s", field->name, engine::ToJson(field->read()), condition.seconds));
}

}  // namespace

std::vector<StateField> EngineStateFields() {
    return {
        {"scene", []() -> Value { return engine::Scenes::ActiveName(); }},
        {"time", []() -> Value { return engine::Time::Real(); }},
        {"timeScale", []() -> Value { return engine::Time::Scale(); }},
        {"errors", []() -> Value { return engine::ErrorBoundary::Count(); }},
    };
}

void AddStateCommands(Driver& driver) {
    driver.AddCommand("state", ReadState);
    driver.AddAction("until", [&](Arguments& arguments) { RunUntil(driver, ReadCondition(arguments)); });
}

}  // namespace drive
