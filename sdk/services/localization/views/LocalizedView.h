#pragma once

#include "sdk/foundation/framework/Subject.h"
#include "sdk/services/localization/views/LocalizedViewBase.h"

#include <map>

namespace ZandrelGames::Localization {

/// Binds labels, and any other subscriber, to keys of the main service. A key that the new language lacks keeps its
/// text.
class LocalizedView : public LocalizedViewBase {
public:
    using Callback = Subject<std::string>::SubscriptionCallback;

    /// By key.
    std::map<std::string, Ref<engine::Text>> localizedTexts;

    static void Describe(engine::Fields<LocalizedView>& fields);

    ILocalizeHelper* Localizer() override;

    /// Starts to follow a key. `callback` hears its text at once.
    engine::Subscription Set(const std::string& key, const Callback& callback = {});
    engine::Subscription Subscribe(const std::string& key, const Callback& callback);
    void Unsubscribe(const std::string& key, engine::Subscription subscription);
    void Remove(const std::string& key);

private:
    void Initialize() override;
    void OnLanguageChange() override;
    void OnFontChange(const Asset<engine::Font>& font) override;
    /// Null, with an error line, for a key that is not followed.
    Subject<std::string>* Find(const std::string& key);

    std::map<std::string, std::shared_ptr<Subject<std::string>>> m_subjects;
};

}  // namespace ZandrelGames::Localization
