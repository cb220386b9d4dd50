#pragma once

#include "engine/Engine.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace ZandrelGames::GildraModule {

/// Offers the update, and unless that is forced also a way past it.
class UpdateRequiredPopup : public engine::Component {
public:
    Ref<engine::Animator> animator;
    /// The only button of a forced update.
    Ref<engine::Button> updateButton;
    Ref<engine::Button> skipVersionButton;
    Ref<engine::Button> updateSoftButton;

    static void Describe(engine::Fields<UpdateRequiredPopup>& fields);

    /// Raised when the player skips the update.
    static Event<>& Closed();

    void OnUpdateClick();
    void OnSkipVersionButton();
    /// Logs what the template or the configuration lacks.
    void OnValidate() const;

private:
    void OnEnable() override;
    void OnDisable() override { m_subscriptions.Clear(); }
    void OnSystemBackButtonClicked(const std::string& activeUi);

    engine::Subscriptions m_subscriptions;
};

}  // namespace ZandrelGames::GildraModule
