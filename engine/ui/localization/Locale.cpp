/*
 * Keeps the selected language code and its change event in one per-run object, which the static
 * functions share. Each run starts in English.
 */
#include "engine/ui/localization/Locale.h"

#include "engine/core/PerRun.h"

namespace engine {

namespace {

struct Selection {
    std::string code{Locale::kEnglish};
    Event<> changed;
};

}  // namespace

void Locale::Describe(Fields<Locale>& fields) {
    fields.Add("code", &Locale::code);
    fields.Add("name", &Locale::name);
    fields.Add("nativeName", &Locale::nativeName);
}

const std::string& Locale::SelectedCode() {
    return PerRun<Selection>::Get().code;
}

void Locale::Select(std::string code) {
    Selection& selection = PerRun<Selection>::Get();
    // Selecting the current language again raises nothing.
    if (code == selection.code) return;
    selection.code = std::move(code);
    // Raised after the code is stored, so handlers that look up texts already get the new
    // language.
    selection.changed.RaiseGuarded();
}

Event<>& Locale::Changed() {
    return PerRun<Selection>::Get().changed;
}

}  // namespace engine
