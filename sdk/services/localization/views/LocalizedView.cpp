#include "sdk/services/localization/views/LocalizedView.h"

#include "engine/ui/text/Text.h"
#include "sdk/foundation/logging/Extensions.h"
#include "sdk/services/localization/Parlavo.h"

namespace ZandrelGames::Localization {

namespace Extensions = Utilities::Extensions;

void LocalizedView::Describe(engine::Fields<LocalizedView>& fields) {
    fields.Add("localizedTexts", &LocalizedView::localizedTexts);
}

ILocalizeHelper* LocalizedView::Localizer() {
    const Ref<Parlavo> parlavo = Parlavo::Instance();
    return parlavo ? parlavo->MainService() : nullptr;
}

engine::Subscription LocalizedView::Set(const std::string& key, const Callback& callback) {
    if (m_subjects.contains(key)) {
        Extensions::Warn(*this, key + " already exists.");
        return {};
    }
    m_subjects[key] = std::make_shared<Subject<std::string>>(Localizer() ? Localizer()->Get(key) : "");
    return Subscribe(key, callback);
}

engine::Subscription LocalizedView::Subscribe(const std::string& key, const Callback& callback) {
    Subject<std::string>* subject = Find(key);
    return subject ? subject->Subscribe(callback) : engine::Subscription();
}

void LocalizedView::Unsubscribe(const std::string& key, engine::Subscription subscription) {
    if (Find(key)) subscription.Cancel();
}

void LocalizedView::Remove(const std::string& key) {
    if (m_subjects.erase(key) == 0) Extensions::Warn(*this, key + " does not exist.");
}

void LocalizedView::Initialize() {
    for (const auto& [key, label] : localizedTexts) {
        Set(key, [label = label](bool, const std::string& text) { label->SetText(text); });
    }
}

void LocalizedView::OnLanguageChange() {
    const auto subjects = m_subjects;  // a subscriber may remove keys
    for (const auto& [key, subject] : subjects) {
        if (const std::optional<std::string> text = Localizer()->TryGet(key)) subject->SetValue(*text);
    }
}

void LocalizedView::OnFontChange(const Asset<engine::Font>& font) {
    for (const auto& [key, label] : localizedTexts) label->SetFont(font);
}

Subject<std::string>* LocalizedView::Find(const std::string& key) {
    if (const auto found = m_subjects.find(key); found != m_subjects.end()) return found->second.get();
    Extensions::Error(*this, key + " does not exist.");
    return nullptr;
}

}  // namespace ZandrelGames::Localization
