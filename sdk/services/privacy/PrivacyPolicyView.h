#pragma once

#include "engine/Engine.h"

namespace engine {
class Animator;
class Button;
class MarkdownView;
class Text;
}  // namespace engine

namespace ZandrelGames::PrivacyPolicyPopup {

/// The popup that shows one document. It owns the back key while it is open.
class PrivacyPolicyView : public engine::Component {
public:
    Ref<engine::Text> title;
    Ref<engine::MarkdownView> markdownRenderer;
    Ref<engine::Button> closeButton;
    Ref<engine::Animator> animator;

    static void Describe(engine::Fields<PrivacyPolicyView>& fields);

    /// Raised when a popup starts to close.
    static Event<>& OnClosing();

    const std::string& Title() const;
    void SetTitle(std::string text);
    /// In markdown.
    const std::string& Text() const;
    void SetText(std::string markdown);

    void Close();
    /// The closing animation calls this at its end.
    void OnClosed() { engine::Destroy(Object()); }

private:
    void Awake() override;
    void OnSystemBackButtonClicked(const std::string& activeUi);

    bool m_isClosing = false;
};

}  // namespace ZandrelGames::PrivacyPolicyPopup
