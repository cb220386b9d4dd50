#include "engine/ui/localization/Locale.h"

#include "engine/core/PerRun.h"

namespace engine {

namespace {

struct Selection {
    std::string code{Locale::kEnglish};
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
    PerRun<Selection>::Get().code = std::move(code);
}

}  // namespace engine
